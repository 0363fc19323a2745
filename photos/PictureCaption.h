#pragma once

#include <QString>

// What a picture's own metadata says it shows, as photo managers write it: the
// XMP title, else the XMP description, else the IPTC caption, else the EXIF
// image description. Empty when it says nothing, or cannot be read.
QString PictureCaption(const QString& path);
