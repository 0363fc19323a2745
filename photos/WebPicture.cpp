/*
 * Makes one web copy of a picture in memory. MakeWebPicture reads the whole file and decodes it
 * upright and scaled, and hands an animation back as its original bytes. A still picture is
 * converted to sRGB, or keeps a profile Qt does not understand. It becomes a PNG if any pixel is
 * not fully opaque and a JPEG otherwise, and the metadata is written on after encoding. An
 * original in a format browsers show then replaces a copy that is no smaller than it, stripped of
 * its location unless it is a GIF.
 */
#include "WebPicture.h"

#include "PictureMetadata.h"
#include "UprightPicture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <cerrno>

namespace {

// The formats every browser shows, whose original bytes can stand in for a copy.
bool BrowsersShow(const QByteArray& format) {
    return format == "jpeg" || format == "png" || format == "gif" || format == "webp";
}

// True only if some pixel's alpha is below 255, so an alpha channel that is opaque everywhere
// still yields a JPEG. Converting to ARGB32 first lets every scan line be read as QRgb values,
// whatever the source format.
bool IsTransparent(const QImage& image) {
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// Writes into an in-memory buffer. A negative quality leaves the writer's default, which the PNG
// path uses. An empty array means the write failed.
QByteArray Encode(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    return writer.write(image) ? bytes : QByteArray();
}

WebPicture Failure(const QString& path, FileError error) {
    return {FileResult::Failure(path, error), {}, {}};
}

} // namespace

WebPicture MakeWebPicture(const QString& path, const WebCopySettings& settings) {
    QFile file(path);
    // If open leaves errno at 0, EIO is reported instead, so the result always carries a nonzero
    // error code.
    if (!file.open(QIODevice::ReadOnly))
        return {FileResult::FromErrno(path, errno ? errno : EIO), {}, {}};
    const QByteArray original = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileResult::FromErrno(path, EIO), {}, {}};
    file.close();

    QBuffer buffer(const_cast<QByteArray*>(&original));
    buffer.open(QIODevice::ReadOnly);
    UprightPicture decoded =
        DecodeUpright(&buffer, path, settings.longestSide, Animation::LeftUndecoded);
    const QByteArray& format = decoded.format;
    // An animation would lose its frames: it goes as it is.
    if (decoded.animated)
        return {FileResult::Success(), original,
                QString::fromLatin1(format == "jpeg" ? "jpg" : format)};
    if (decoded.image.isNull())
        return Failure(path, FileError::NotAPicture);
    QImage image = std::move(decoded.image);
    // When the decoder gives no format name, the metadata comes from the EXIF block it returned
    // rather than from the file at path.
    const PictureMetadata metadata = format.isEmpty()
                                         ? PictureMetadata::OfExifBlock(decoded.heifExif)
                                         : PictureMetadata::OfFile(path);

    // A profile Qt understands is converted to sRGB, which a browser assumes
    // of a picture without one; one it does not travels with the copy as it is.
    QByteArray keptProfile;
    if (image.colorSpace().isValid()) {
        if (image.colorSpace() != QColorSpace(QColorSpace::SRgb))
            image.convertToColorSpace(QColorSpace::SRgb);
        // Clearing the space after the conversion keeps the encoder from embedding a profile in
        // the copy.
        image.setColorSpace(QColorSpace());
    } else {
        keptProfile = metadata.iccProfile();
    }

    const bool transparent = IsTransparent(image);
    WebPicture copy{FileResult::Success(), {}, QString::fromLatin1(transparent ? "png" : "jpg")};
    copy.bytes =
        transparent ? Encode(image.convertToFormat(QImage::Format_ARGB32), "png", -1)
                    : Encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", settings.quality);
    if (copy.bytes.isEmpty())
        return Failure(path, FileError::NotAPicture);
    // If WriteOnto returns nothing, the copy is kept as encoded, without metadata.
    if (const QByteArray withMetadata = metadata.WriteOnto(copy.bytes, keptProfile);
        !withMetadata.isEmpty())
        copy.bytes = withMetadata;

    // A well compressed original can be smaller than its copy: then it serves,
    // without its location.
    if (copy.bytes.size() >= original.size() && BrowsersShow(format)) {
        const QByteArray stripped =
            format == "gif" ? original : PictureMetadata::WithoutLocation(original);
        // Example: a 300 KB JPEG whose copy is 340 KB, stripped to 298 KB, replaces the copy with
        // suffix jpg. An empty strip result leaves the copy as it is.
        if (!stripped.isEmpty() && stripped.size() <= copy.bytes.size()) {
            copy.bytes = stripped;
            copy.suffix = QString::fromLatin1(format == "jpeg" ? "jpg" : format);
        }
    }
    return copy;
}
