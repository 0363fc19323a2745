// Web copies of camera-sized photos, beside vipsthumbnail and ImageMagick
// making the same copies at the same quality from the same files.

#include "DetailedPhotos.h"
#include "WebCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Each iteration of each benchmark makes copies of all eight photos.
constexpr int kPhotos = 8;
// The longest side of each web copy in pixels, given to all three tools alike.
constexpr int kLongestSide = 1600;

// Photos of 12 megapixels, made once.
const QStringList& Photos() {
    // Static, so the photos are made once and kept for every benchmark, and the directory is built
    // before the paths are written into it.
    static QTemporaryDir dir;
    static const QStringList paths = MakeDetailedPhotos(dir, kPhotos, {4000, 3000}, 7);
    return paths;
}

bool Run(const QString& program, const QStringList& arguments) {
    // The encoded bytes are kept here so that the pointers in argv stay valid until the child is
    // spawned.
    std::vector<QByteArray> bytes = {QFile::encodeName(program)};
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the program must be a full path, as findExecutable
    // returns.
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // A child killed by a signal, or ending with a nonzero status, counts as a failure.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WebCopies(benchmark::State& state) {
    const QStringList& photos = Photos();
    for (auto _ : state) {
        // A fresh directory each iteration, so its removal falls within the timed work for all
        // three tools.
        const QTemporaryDir dir;
        // Quality 85 matches the vipsthumbnail and convert runs below.
        WebCopies copies(dir.filePath(QStringLiteral("show.htm")), photos, {kLongestSide, 85, 0});
        if (!copies.Make().ok() || !copies.Commit().ok()) {
            state.SkipWithError("the web copies failed");
            return;
        }
    }
}

// vipsthumbnail takes all the files in one process and threads as it likes.
void BM_VipsThumbnail(benchmark::State& state) {
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty()) {
        state.SkipWithError("vipsthumbnail (libvips-tools) is not installed");
        return;
    }
    for (auto _ : state) {
        const QTemporaryDir dir;
        // "%s" takes each input's base name, and "[Q=85]" sets the JPEG quality.
        QStringList arguments = {QStringLiteral("-s"), QString::number(kLongestSide),
                                 QStringLiteral("-o"),
                                 dir.path() + QStringLiteral("/%s.jpg[Q=85]")};
        if (!Run(vips, arguments + Photos())) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
    }
}

// ImageMagick's convert, one process a photo, as a script would run it.
void BM_ImageMagick(benchmark::State& state) {
    // Debian's own name, past any other convert earlier on the path.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16"));
    if (convert.isEmpty())
        convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        state.SkipWithError("convert (imagemagick) is not installed");
        return;
    }
    // For 1600 this is "1600x1600>": the photo is fitted within that box and only ever shrunk.
    const QString size = QStringLiteral("%1x%1>").arg(kLongestSide);
    for (auto _ : state) {
        const QTemporaryDir dir;
        // One convert process per photo; the first failure ends the benchmark.
        for (const QString& photo : Photos())
            if (!Run(convert, {photo, QStringLiteral("-auto-orient"), QStringLiteral("-resize"),
                               size, QStringLiteral("-quality"), QStringLiteral("85"),
                               dir.filePath(QFileInfo(photo).fileName())})) {
                state.SkipWithError("convert failed");
                return;
            }
    }
}

} // namespace

BENCHMARK(BM_WebCopies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VipsThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime();
