#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A HEIF or AVIF picture, which Qt cannot read: the pixels already turned as
// the file says, its colour profile on the image, and its EXIF block.
struct HeifPicture {
    QImage image;    // null when the file could not be decoded
    QByteArray exif; // TIFF-structured, as Exiv2 parses it; may be empty
};

// Whether the first bytes of a file are those of a HEIF container.
bool LooksLikeHeif(const QByteArray& head);

HeifPicture ReadHeifPicture(const QString& path);
