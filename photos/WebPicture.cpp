#include "WebPicture.h"

#include "HeifPicture.h"
#include "PictureMetadata.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>
#include <cerrno>
#include <cmath>

namespace {

// The formats every browser shows, whose original bytes can stand in for a copy.
bool BrowsersShow(const QByteArray& format) {
    return format == "jpeg" || format == "png" || format == "gif" || format == "webp";
}

QSize Fitted(QSize size, int longestSide) {
    const int longest = std::max(size.width(), size.height());
    if (longest <= longestSide)
        return size;
    const double scale = double(longestSide) / longest;
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))));
}

// The size libjpeg decodes to at the smallest of its scales 1/2, 1/4, 1/8
// that still gives at least target, so that the last step is a smooth one.
QSize DecoderSize(QSize stored, QSize target) {
    QSize best = stored;
    for (int denominator = 2; denominator <= 8; denominator *= 2) {
        const QSize scaled((stored.width() + denominator - 1) / denominator,
                           (stored.height() + denominator - 1) / denominator);
        if (scaled.width() < target.width() || scaled.height() < target.height())
            break;
        best = scaled;
    }
    return best;
}

// As Qt applies an EXIF orientation: mirror, then turn a quarter clockwise.
QImage Upright(QImage image, QImageIOHandler::Transformations transformation) {
    if (transformation == QImageIOHandler::TransformationNone)
        return image;
    image = std::move(image).mirrored(transformation & QImageIOHandler::TransformationMirror,
                                      transformation & QImageIOHandler::TransformationFlip);
    if (transformation & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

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
    if (!file.open(QIODevice::ReadOnly))
        return {FileResult::FromErrno(path, errno ? errno : EIO), {}, {}};
    const QByteArray original = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileResult::FromErrno(path, EIO), {}, {}};
    file.close();

    QImage image;
    PictureMetadata metadata;
    QByteArray format;
    if (LooksLikeHeif(original.left(64))) {
        HeifPicture heif = ReadHeifPicture(path);
        if (heif.image.isNull())
            return Failure(path, FileError::NotAPicture);
        image = Fitted(heif.image.size(), settings.longestSide) == heif.image.size()
                    ? std::move(heif.image)
                    : heif.image.scaled(Fitted(heif.image.size(), settings.longestSide),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        metadata = PictureMetadata::OfExifBlock(heif.exif);
    } else {
        QBuffer buffer(const_cast<QByteArray*>(&original));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(false);
        format = reader.format();
        if (format.isEmpty())
            return Failure(path, FileError::NotAPicture);
        // An animation would lose its frames: it goes as it is.
        if (reader.supportsAnimation() && reader.imageCount() > 1)
            return {FileResult::Success(), original,
                    QString::fromLatin1(format == "jpeg" ? "jpg" : format)};
        const QSize stored = reader.size();
        const QImageIOHandler::Transformations transformation = reader.transformation();
        QSize target;
        if (stored.isValid()) {
            target = Fitted(stored, settings.longestSide);
            if (target != stored && format == "jpeg")
                reader.setScaledSize(DecoderSize(stored, target));
        }
        if (!reader.read(&image))
            return Failure(path, FileError::NotAPicture);
        if (!target.isValid())
            target = Fitted(image.size(), settings.longestSide);
        if (image.size() != target)
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = Upright(std::move(image), transformation);
        metadata = PictureMetadata::OfFile(path);
    }

    // A profile Qt understands is converted to sRGB, which a browser assumes
    // of a picture without one; one it does not travels with the copy as it is.
    QByteArray keptProfile;
    if (image.colorSpace().isValid()) {
        if (image.colorSpace() != QColorSpace(QColorSpace::SRgb))
            image.convertToColorSpace(QColorSpace::SRgb);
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
    if (const QByteArray withMetadata = metadata.WriteOnto(copy.bytes, keptProfile);
        !withMetadata.isEmpty())
        copy.bytes = withMetadata;

    // A well compressed original can be smaller than its copy: then it serves,
    // without its location.
    if (copy.bytes.size() >= original.size() && BrowsersShow(format)) {
        const QByteArray stripped =
            format == "gif" ? original : PictureMetadata::WithoutLocation(original);
        if (!stripped.isEmpty() && stripped.size() <= copy.bytes.size()) {
            copy.bytes = stripped;
            copy.suffix = QString::fromLatin1(format == "jpeg" ? "jpg" : format);
        }
    }
    return copy;
}
