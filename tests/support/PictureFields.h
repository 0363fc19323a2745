#pragma once

// Writes metadata fields into a picture the test made, each by its Exiv2 key:
// "Xmp.…", "Iptc.…" or "Exif.…".

#include <QFile>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations" // Exiv2 0.27's std::auto_ptr
#include <exiv2/exiv2.hpp>

using PictureFields = std::vector<std::pair<const char*, std::string>>;

inline void SetPictureFields(const QString& path, const PictureFields& fields) {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    for (const auto& [key, value] : fields) {
        const std::string name = key;
        if (name.rfind("Xmp.", 0) == 0)
            image->xmpData()[name] = value;
        else if (name.rfind("Iptc.", 0) == 0)
            image->iptcData()[name] = value;
        else
            image->exifData()[name] = value;
    }
    image->writeMetadata();
}

#pragma GCC diagnostic pop
