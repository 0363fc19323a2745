/*
 * Cuts a photo's EXIF down to an allow-list and writes it onto encoded copies, strips originals of
 * the blocks that can hold location, and reads when a photo was taken. OfFile and OfExifBlock keep
 * the filtered EXIF behind a shared pointer, so copies of a PictureMetadata share it. WriteOnto
 * applies it with the orientation set upright. Initialize is meant to run before several threads
 * use Exiv2.
 */
#include "PictureMetadata.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

// Exiv2 0.27 hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

// Kept by name: anything a camera adds later stays out until it is listed here.
constexpr std::string_view kKeptKeys[] = {
    "Exif.Image.Make",
    "Exif.Image.Model",
    "Exif.Image.ImageDescription",
    "Exif.Image.Artist",
    "Exif.Image.Copyright",
    "Exif.Image.DateTime",
    "Exif.Photo.DateTimeOriginal",
    "Exif.Photo.DateTimeDigitized",
    "Exif.Photo.OffsetTimeOriginal",
    "Exif.Photo.SubSecTimeOriginal",
    "Exif.Photo.ExposureTime",
    "Exif.Photo.FNumber",
    "Exif.Photo.ExposureProgram",
    "Exif.Photo.ISOSpeedRatings",
    "Exif.Photo.ExposureBiasValue",
    "Exif.Photo.Flash",
    "Exif.Photo.FocalLength",
    "Exif.Photo.FocalLengthIn35mmFilm",
    "Exif.Photo.LensModel",
};
constexpr char kOrientation[] = "Exif.Image.Orientation";

// A linear search of the allow-list; any key not listed, such as GPS or maker note fields, is
// dropped.
bool IsKept(const std::string& key) {
    return std::find(std::begin(kKeptKeys), std::end(kKeptKeys), key) != std::end(kKeptKeys);
}

// withOrientation also keeps Orientation, for an original whose pixels were never turned; copies
// get theirs from WriteOnto instead.
Exiv2::ExifData Kept(const Exiv2::ExifData& all, bool withOrientation) {
    Exiv2::ExifData kept;
    for (const Exiv2::Exifdatum& datum : all)
        if (IsKept(datum.key()) || (withOrientation && datum.key() == kOrientation))
            kept.add(datum);
    return kept;
}

QByteArray BytesOf(Exiv2::BasicIo& io) {
    // Rewinds first so the whole of io is read, wherever writing left its position.
    io.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf buffer = io.read(static_cast<long>(io.size()));
    return QByteArray(reinterpret_cast<const char*>(buffer.pData_), buffer.size_);
}

Exiv2::Image::AutoPtr OpenBytes(const QByteArray& bytes) {
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()),
                                     static_cast<long>(bytes.size()));
}

std::string TextOf(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    // An absent key gives an empty string, which CameraClock and OffsetSeconds then reject.
    return found == exif.end() ? std::string() : found->toString();
}

// The digits of SubSecTimeOriginal are the fraction of the second: "5" is half a second.
int Milliseconds(const std::string& subSeconds) {
    QString digits;
    // The fraction stops at the first non-digit, so trailing blanks or an empty value end it.
    for (const char ch : subSeconds) {
        if (ch < '0' || ch > '9')
            break;
        digits.append(QLatin1Char(ch));
    }
    // "5" becomes "500", which is 500 ms; "123456" is cut to "123"; no digits give "000", which is
    // 0 ms.
    return digits.left(3).leftJustified(3, u'0').toInt();
}

// The camera's clock as EXIF writes it, "2024:05:01 13:45:10", with the
// fraction of the second beside it. A camera whose clock was never set
// writes blanks or zeros, which are no moment.
std::optional<std::pair<QDate, QTime>> CameraClock(const std::string& text,
                                                   const std::string& subSeconds) {
    // Anchored only at the start, so anything after the seconds is ignored.
    static const QRegularExpression format(
        QStringLiteral(R"(^\s*(\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2}))"));
    const QRegularExpressionMatch match = format.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int field) { return match.capturedView(field).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6), Milliseconds(subSeconds));
    // Zeros fail here: in "0000:00:00 00:00:00" month 0 makes the date invalid. Blanks already
    // fail the match.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return std::make_pair(date, time);
}

// "+09:00" or "-05:30"; nothing for any other text.
std::optional<int> OffsetSeconds(const std::string& text) {
    static const QRegularExpression format(QStringLiteral(R"(^\s*([+-])(\d{2}):(\d{2})\s*$)"));
    const QRegularExpressionMatch match = format.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.capturedView(2).toInt();
    const int minutes = match.capturedView(3).toInt();
    // "+09:00" gives 32400 seconds and "-05:30" gives -19800; hours above 14 or minutes above 59
    // are rejected.
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return match.capturedView(1) == u"-" ? -seconds : seconds;
}

} // namespace

QDateTime PictureMetadata::TakenAt(const QString& path) {
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const auto clock = CameraClock(TextOf(exif, "Exif.Photo.DateTimeOriginal"),
                                       TextOf(exif, "Exif.Photo.SubSecTimeOriginal"));
        // Without DateTimeOriginal there is no moment, even when another date field exists;
        // DatesTaken then falls back to the file's time.
        if (!clock)
            return {};
        if (const std::optional<int> offset =
                OffsetSeconds(TextOf(exif, "Exif.Photo.OffsetTimeOriginal")))
            return QDateTime(clock->first, clock->second, Qt::OffsetFromUTC, *offset).toUTC();
        // Without an offset the clock is read in this machine's local zone.
        return QDateTime(clock->first, clock->second, Qt::LocalTime);
    } catch (const std::exception&) {
        // Exiv2's own errors, and what a damaged file makes of its parser.
        return {};
    }
}

void PictureMetadata::Initialize() {
    static std::once_flag ready;
    // call_once makes a concurrent first call wait until setup is done; later calls return at
    // once.
    std::call_once(ready, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

PictureMetadata PictureMetadata::OfFile(const QString& path) {
    PictureMetadata metadata;
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        image->readMetadata();
        // Orientation is left out here because WriteOnto sets it to 1 for copies, whose pixels are
        // already upright.
        metadata.m_kept = std::make_shared<Exiv2::ExifData>(Kept(image->exifData(), false));
        // The profile is kept raw, for the caller to pass back to WriteOnto.
        if (image->iccProfileDefined())
            metadata.m_iccProfile =
                QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                           image->iccProfile()->size_);
    } catch (const Exiv2::AnyError&) {
        // A format Exiv2 does not know, or no metadata to speak of: nothing travels.
    }
    return metadata;
}

PictureMetadata PictureMetadata::OfExifBlock(const QByteArray& block) {
    PictureMetadata metadata;
    if (block.isEmpty())
        return metadata;
    try {
        Exiv2::ExifData all;
        // Exiv2 takes the byte order from the TIFF header at the start of the block.
        Exiv2::ExifParser::decode(all, reinterpret_cast<const Exiv2::byte*>(block.constData()),
                                  static_cast<uint32_t>(block.size()));
        metadata.m_kept = std::make_shared<Exiv2::ExifData>(Kept(all, false));
    } catch (const Exiv2::AnyError&) {
    }
    return metadata;
}

QByteArray PictureMetadata::WriteOnto(const QByteArray& encoded,
                                      const QByteArray& iccProfile) const {
    const bool hasExif = m_kept && !m_kept->empty();
    // With nothing to add, the encoded bytes come back untouched and are not passed through Exiv2.
    if (!hasExif && iccProfile.isEmpty())
        return encoded;
    try {
        Exiv2::Image::AutoPtr image = OpenBytes(encoded);
        if (hasExif) {
            // Works on a copy, so the shared kept fields stay as read for other holders of this
            // metadata.
            Exiv2::ExifData exif = *m_kept;
            // The pixels are upright now.
            exif[kOrientation] = static_cast<uint16_t>(1);
            image->setExifData(exif);
        }
        if (!iccProfile.isEmpty()) {
            Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(iccProfile.constData()),
                                   static_cast<long>(iccProfile.size()));
            // false skips Exiv2's validity test of the profile.
            image->setIccProfile(profile, false);
        }
        image->writeMetadata();
        return BytesOf(image->io());
    } catch (const Exiv2::AnyError&) {
        return {};
    }
}

QByteArray PictureMetadata::WithoutLocation(const QByteArray& original) {
    try {
        Exiv2::Image::AutoPtr image = OpenBytes(original);
        image->readMetadata();
        // Orientation stays because the original's pixels are not turned; XMP, IPTC and the
        // comment are cleared since they can hold location.
        image->setExifData(Kept(image->exifData(), true));
        image->clearXmpData();
        image->clearIptcData();
        image->clearComment();
        image->writeMetadata();
        return BytesOf(image->io());
    } catch (const Exiv2::AnyError&) {
        return {};
    }
}

#pragma GCC diagnostic pop
