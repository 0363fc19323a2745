#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;
class QString;

// What DecodeUpright makes of an animation: its first frame, or nothing, for a
// caller that keeps animations as they are.
enum class Animation { FirstFrame, LeftUndecoded };

// A picture decoded, turned upright and fitted.
struct UprightPicture {
    QImage image;          // null when it could not be decoded, or an animation was left
    QSize originalSize;    // upright, before fitting; invalid when not decoded
    QByteArray format;     // Qt's name of the format; empty for HEIF and AVIF
    QByteArray heifExif;   // a HEIF or AVIF picture's EXIF block; may be empty
    bool animated = false; // known only when animations are left undecoded
};

// The picture that device reads from the file at path, upright and at most
// longestSide on its longest side, never enlarged. A JPEG is scaled down at
// the decoder, HEIF and AVIF go through libheif, which reads path itself.
UprightPicture DecodeUpright(QIODevice* device, const QString& path, int longestSide,
                             Animation animation);
