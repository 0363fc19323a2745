// Thumbnails of camera-sized photos from an empty cache, beside the bare
// decode at the same scale that they cannot do without: the floor.

#include "DetailedPhotos.h"
#include "ThumbnailCache.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPhotos = 4;

// Photos of 24 megapixels, made once.
const QStringList& Photos() {
    static QTemporaryDir dir;
    static const QStringList paths = MakeDetailedPhotos(dir, kPhotos, {6000, 4000}, 11);
    return paths;
}

ThumbnailCache::Size SizeOf(const benchmark::State& state) {
    return state.range(0) == 256 ? ThumbnailCache::Size::Large : ThumbnailCache::Size::Normal;
}

// One thread, as one worker of the image list makes them.
void BM_Thumbnails(benchmark::State& state) {
    const QStringList& photos = Photos();
    for (auto _ : state) {
        const QTemporaryDir dir;
        const ThumbnailCache cache(dir.filePath(QStringLiteral("thumbnails")));
        for (const QString& photo : photos)
            if (cache.Thumbnail(photo, SizeOf(state)).status != ThumbnailCache::Status::Ready) {
                state.SkipWithError("a thumbnail failed");
                return;
            }
    }
}

// Decoded at libjpeg's eighth and smoothed to the size: no turning, no
// colours, no PNG, no file.
void BM_ScaledDecode(benchmark::State& state) {
    const QStringList& photos = Photos();
    const int side = int(state.range(0));
    for (auto _ : state)
        for (const QString& photo : photos) {
            QImageReader reader(photo);
            reader.setScaledSize(QSize(750, 500));
            const QImage image =
                reader.read().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (image.isNull()) {
                state.SkipWithError("a photo could not be decoded");
                return;
            }
            benchmark::DoNotOptimize(image.constBits());
        }
}

} // namespace

BENCHMARK(BM_Thumbnails)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScaledDecode)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();
