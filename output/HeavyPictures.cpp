/*
 * Finds the pictures of a page that are local regular files larger than an ordinary connection
 * fetches during one slide's delay.
 */
#include "HeavyPictures.h"

#include "ImageAddress.h"

#include <limits>
#include <sys/stat.h>

QList<qsizetype> FindHeavyPictures(const ImageTexts& images, const QString& pagePath,
                                   const QByteArray& delay) {
    // 2'500'000 / 1000 gives 2500 bytes per millisecond; a delay of "4000" allows 10'000'000 bytes
    // per slide.
    constexpr qint64 bytesPerMillisecond = kOrdinaryBytesPerSecond / 1000;
    bool isNumber = false;
    const qint64 milliseconds = delay.toLongLong(&isNumber);
    // A delay too long to count in bytes leaves time for any picture.
    if (!isNumber || milliseconds > std::numeric_limits<qint64>::max() / bytesPerMillisecond)
        return {};
    const qint64 bytesPerSlide = milliseconds * bytesPerMillisecond;
    QList<qsizetype> heavy;
    for (qsizetype row = 0; row < images.size(); ++row) {
        const QByteArrayView text = images.at(row);
        const ImageLocation location =
            LocateImage(QByteArray::fromRawData(text.data(), text.size()), pagePath);
        struct stat file {};
        // Only files that stat finds and that are regular are weighed; other schemes and missing
        // files are skipped.
        if (location.kind == ImageLocation::Kind::LocalFile &&
            ::stat(location.path.constData(), &file) == 0 && S_ISREG(file.st_mode) &&
            file.st_size > bytesPerSlide)
            heavy.append(row);
    }
    return heavy;
}
