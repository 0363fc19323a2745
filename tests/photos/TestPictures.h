#pragma once

// Pictures the photos tests make, and how they tell where a picture's mark went.

#include "PictureFields.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

inline Exiv2::ExifData ExifOf(const QString& path) {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    return image->exifData();
}

#pragma GCC diagnostic pop

inline const QColor kMark(220, 30, 30);

// A picture as a camera stores it: a red block in its stored top-left corner.
inline QImage MarkedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 200));
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width() / 4; ++x)
            image.setPixelColor(x, y, kMark);
    return image;
}

inline bool IsMark(const QColor& color) {
    return color.red() > 180 && color.green() < 80 && color.blue() < 80;
}

// A two-frame GIF written by hand: Qt has no GIF writer. Each pixel's code
// follows a clear code, so the codes stay three bits wide. The first frame is
// red, the second blue.
inline QByteArray AnimatedGif() {
    QByteArray gif("GIF89a\x02\x00\x02\x00\x80\x00\x00", 13);
    gif += QByteArray("\xff\x00\x00\x00\x00\xff", 6);
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int frame = 0; frame < 2; ++frame) {
        gif += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        gif += QByteArray("\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02", 11);
        quint32 bits = 0;
        int count = 0;
        QByteArray data;
        for (int code : {4, frame, 4, frame, 4, frame, 4, frame, 5}) {
            bits |= quint32(code) << count;
            count += 3;
            for (; count >= 8; count -= 8, bits >>= 8)
                data += char(bits & 0xff);
        }
        if (count > 0)
            data += char(bits & 0xff);
        gif += char(data.size()) + data + '\0';
    }
    return gif + ';';
}

// A test's own folder, and the pictures and files it writes there.
class PictureFolderTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QString Save(const QString& name, const QImage& image, const char* format = nullptr) {
        QDir(m_dir.path()).mkpath(QFileInfo(Path(name)).path());
        EXPECT_TRUE(image.save(Path(name), format, 95)) << name.toStdString();
        return Path(name);
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        QDir(m_dir.path()).mkpath(QFileInfo(Path(name)).path());
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return Path(name);
    }

    QTemporaryDir m_dir;
};
