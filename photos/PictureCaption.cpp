/*
 * Reads a picture's caption with Exiv2. It tries the XMP title and description, then the IPTC
 * caption, then the EXIF image description, and returns the first non-empty trimmed text. Any
 * Exiv2 error gives an empty string.
 */
#include "PictureCaption.h"

#include "PictureMetadata.h"

#include <QFile>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

// The text of an XMP language alternative in the default language, or its
// first; the text of any other value as it stands.
QString TextOf(const Exiv2::Value& value) {
    if (const auto* alternatives = dynamic_cast<const Exiv2::LangAltValue*>(&value)) {
        // A language alternative maps language tags to texts; without x-default the entry first in
        // key order is used.
        const auto chosen = alternatives->value_.find("x-default");
        const auto& text = chosen != alternatives->value_.end()
                               ? chosen->second
                               : alternatives->value_.begin()->second;
        return QString::fromStdString(text);
    }
    return QString::fromStdString(value.toString());
}

// Data and Key pair each metadata container with its key type; an entry with no values counts as
// absent.
template <typename Data, typename Key> QString Find(const Data& data, const char* name) {
    const auto found = data.findKey(Key(name));
    if (found == data.end() || found->count() == 0)
        return {};
    return TextOf(found->value()).trimmed();
}

} // namespace

QString PictureCaption(const QString& path) {
    // Readies the XMP parser before readMetadata may need it; the setup itself runs only once.
    PictureMetadata::Initialize();
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        image->readMetadata();
        for (const char* name : {"Xmp.dc.title", "Xmp.dc.description"})
            if (QString text = Find<Exiv2::XmpData, Exiv2::XmpKey>(image->xmpData(), name);
                !text.isEmpty())
                return text;
        if (QString text = Find<Exiv2::IptcData, Exiv2::IptcKey>(image->iptcData(),
                                                                 "Iptc.Application2.Caption");
            !text.isEmpty())
            return text;
        return Find<Exiv2::ExifData, Exiv2::ExifKey>(image->exifData(),
                                                     "Exif.Image.ImageDescription");
    } catch (const Exiv2::AnyError&) {
        return {};
    }
}

#pragma GCC diagnostic pop
