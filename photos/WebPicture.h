#pragma once

#include "FileResult.h"
#include "WebCopySettings.h"

#include <QByteArray>
#include <QString>

// One web copy, made in memory.
struct WebPicture {
    FileResult result;
    QByteArray bytes;
    QString suffix; // "jpg", "png", or the original's for one copied as it is
};

// The web copy of the picture at path: upright, at most settings.longestSide
// on its longest side, in sRGB or with its own profile, with only the
// metadata PictureMetadata keeps; a JPEG, a PNG where it is transparent, an
// animation as it is, and never larger than the original.
WebPicture MakeWebPicture(const QString& path, const WebCopySettings& settings);
