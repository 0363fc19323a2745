#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

// JPEG photos in dir with detail a JPEG cannot squeeze away, as a camera's
// are: count of them, of size, the same for the same seed.
inline QStringList MakeDetailedPhotos(const QTemporaryDir& dir, int count, QSize size,
                                      quint32 seed) {
    QRandomGenerator random(seed);
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        QImage photo(size, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 8 + index * 30) % 256, (y / 6) % 256,
                               int(random.bounded(64)) + ((x + y) / 32) % 192);
        }
        paths.append(dir.filePath(QStringLiteral("IMG_%1.jpg").arg(index)));
        photo.save(paths.last(), "jpeg", 92);
    }
    return paths;
}
