/*
 * Decodes a picture into an upright image no larger than a given longest side. HEIF and AVIF, told
 * apart by their first bytes, go to ReadHeifPicture and are only fitted. Every other format goes
 * through QImageReader with its own orientation switched off. Scaling then works on the stored
 * pixels, JPEG partly inside the decoder, and Upright turns the small result once at the end.
 */
#include "UprightPicture.h"

#include "HeifPicture.h"

#include <QImageReader>
#include <QTransform>
#include <cmath>

namespace {

// Keeps the aspect ratio, rounds each side and never goes below 1. Fitting 4000x3000 to 256 gives
// a scale of 0.064, so 256x192. A size already within the limit comes back unchanged.
QSize Fitted(QSize size, int longestSide) {
    const int longest = std::max(size.width(), size.height());
    if (longest <= longestSide)
        return size;
    const double scale = double(longestSide) / longest;
    return {std::max(1, int(std::lround(size.width() * scale))),
            std::max(1, int(std::lround(size.height() * scale)))};
}

// The size libjpeg decodes to at the smallest of its scales 1/2, 1/4, 1/8
// that still gives at least target, so that the last step is a smooth one.
QSize DecoderSize(QSize stored, QSize target) {
    QSize best = stored;
    // Each step rounds up as the decoder does. For 4000x3000 and a target of 256x192 the steps
    // give 2000x1500, 1000x750 and 500x375, all still large enough, so 500x375 is decoded.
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
    // Qt's Mirror flag is horizontal and Flip vertical, so a half turn, which sets both, is done
    // here entirely as two mirrors.
    image = std::move(image).mirrored(transformation & QImageIOHandler::TransformationMirror,
                                      transformation & QImageIOHandler::TransformationFlip);
    if (transformation & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

UprightPicture DecodeUpright(QIODevice* device, const QString& path, int longestSide,
                             Animation animation) {
    UprightPicture picture;
    if (LooksLikeHeif(device->peek(64))) {
        HeifPicture heif = ReadHeifPicture(path);
        if (heif.image.isNull())
            return picture;
        picture.originalSize = heif.image.size();
        const QSize target = Fitted(heif.image.size(), longestSide);
        picture.image =
            target == heif.image.size()
                ? std::move(heif.image)
                : heif.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.heifExif = std::move(heif.exif);
        return picture;
    }

    QImageReader reader(device);
    // The orientation is only read. This keeps the target and the scaling in the stored, unturned
    // frame.
    reader.setAutoTransform(false);
    picture.format = reader.format();
    if (picture.format.isEmpty())
        return picture;
    // The frame count is asked only of a reader that supports animation, and only when the caller
    // leaves animations undecoded.
    if (animation == Animation::LeftUndecoded && reader.supportsAnimation() &&
        reader.imageCount() > 1) {
        picture.animated = true;
        return picture;
    }
    const QSize stored = reader.size();
    const QImageIOHandler::Transformations transformation = reader.transformation();
    QSize target;
    // A reader that cannot tell the size in advance leaves stored invalid. The target then comes
    // from the decoded image instead.
    if (stored.isValid()) {
        target = Fitted(stored, longestSide);
        if (target != stored && picture.format == "jpeg")
            reader.setScaledSize(DecoderSize(stored, target));
    }
    QImage image;
    if (!reader.read(&image))
        return picture;
    const QSize original = stored.isValid() ? stored : image.size();
    if (!target.isValid())
        target = Fitted(image.size(), longestSide);
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.image = Upright(std::move(image), transformation);
    // Reported as seen upright: a stored 4000x3000 picture with a quarter turn is 3000x4000.
    picture.originalSize =
        transformation & QImageIOHandler::TransformationRotate90 ? original.transposed() : original;
    return picture;
}
