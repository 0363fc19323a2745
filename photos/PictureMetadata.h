#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace Exiv2 {
class ExifData;
}

// What of a photo's metadata may travel with its web copy: when and with what
// it was taken, never where (GPS) nor which camera or lens by serial number,
// and no maker notes, thumbnails or XMP, which can hold either.
class PictureMetadata {
  public:
    // The metadata of the file at path; empty when it has none Exiv2 can read.
    static PictureMetadata OfFile(const QString& path);
    // The metadata of a TIFF-structured EXIF block, as HEIF holds it.
    static PictureMetadata OfExifBlock(const QByteArray& block);

    // The colour profile as the file holds it; empty when there is none.
    const QByteArray& iccProfile() const { return m_iccProfile; }

    // The encoded copy with the kept fields and an upright orientation, and
    // with iccProfile when one is given; empty when Exiv2 cannot write them.
    QByteArray WriteOnto(const QByteArray& encoded, const QByteArray& iccProfile) const;

    // The original's own bytes with only the kept fields and its own
    // orientation; empty when its format takes no metadata Exiv2 can write.
    static QByteArray WithoutLocation(const QByteArray& original);

    // When the picture at path was taken, from its EXIF DateTimeOriginal and
    // SubSecTimeOriginal: a moment in UTC when OffsetTimeOriginal gives the
    // camera's offset from UTC, else the camera's clock read as local time.
    // Invalid when the file holds no such date that Exiv2 can read.
    static QDateTime TakenAt(const QString& path);

    // Silences Exiv2's warnings and readies its XMP parser, once, before any
    // thread uses it; any thread may call it.
    static void Initialize();

  private:
    std::shared_ptr<const Exiv2::ExifData> m_kept;
    QByteArray m_iccProfile;
};
