/*
 * Decodes the primary image of a HEIF file through libheif into a QImage carrying its colour
 * space, and pulls out its EXIF block. Each libheif object is held by a unique_ptr whose Release
 * overload frees it, so every early return releases what was made so far.
 */
#include "HeifPicture.h"

#include <QColorSpace>
#include <QFile>
#include <QList>
#include <libheif/heif.h>
#include <memory>

namespace {

// One functor with an overload per libheif type lets the three unique_ptr aliases share a deleter.
struct Release {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, Release>;
using Handle = std::unique_ptr<heif_image_handle, Release>;
using Image = std::unique_ptr<heif_image, Release>;

QByteArray ExifOf(heif_image_handle* handle) {
    heif_item_id id = 0;
    // Only the first EXIF block is asked for; a count below one means the file has none.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) < 1)
        return {};
    QByteArray block(static_cast<qsizetype>(heif_image_handle_get_metadata_size(handle, id)),
                     Qt::Uninitialized);
    // Under four bytes there is no offset to read; a nonzero error code means libheif could not
    // copy the block.
    if (block.size() < 4 || heif_image_handle_get_metadata(handle, id, block.data()).code)
        return {};
    // The block starts with the offset of the TIFF header after these four bytes.
    const quint32 offset = (quint32(uchar(block[0])) << 24) | (quint32(uchar(block[1])) << 16) |
                           (quint32(uchar(block[2])) << 8) | quint32(uchar(block[3]));
    // The offset is big-endian and must leave the header inside the block: a 100-byte block allows
    // at most 96. mid then drops the four bytes and whatever lies before the TIFF header.
    if (offset > quint32(block.size() - 4))
        return {};
    return block.mid(4 + offset);
}

QColorSpace ColorSpaceOf(heif_image_handle* handle) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Only embedded ICC profiles become a colour space; any other profile type gives none.
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    QByteArray profile(static_cast<qsizetype>(heif_image_handle_get_raw_color_profile_size(handle)),
                       Qt::Uninitialized);
    if (profile.isEmpty() || heif_image_handle_get_raw_color_profile(handle, profile.data()).code)
        return {};
    return QColorSpace::fromIccProfile(profile);
}

} // namespace

bool LooksLikeHeif(const QByteArray& head) {
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()),
                               static_cast<int>(head.size())) == heif_filetype_yes_supported;
}

HeifPicture ReadHeifPicture(const QString& path) {
    HeifPicture picture;
    Context context(heif_context_alloc());
    heif_image_handle* rawHandle = nullptr;
    if (!context ||
        heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr)
            .code ||
        heif_context_get_primary_image_handle(context.get(), &rawHandle).code)
        return picture;
    const Handle handle(rawHandle);
    // Alpha chooses the four-channel layout for decoding and the matching QImage format below.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image* rawImage = nullptr;
    // libheif turns and mirrors the pixels as the container says.
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          nullptr)
            .code)
        return picture;
    const Image image(rawImage);
    int stride = 0;
    const uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return picture;
    // copy() gives the QImage its own pixels, since the plane belongs to image, which is freed
    // when this function returns.
    picture.image = QImage(pixels, width, height, stride,
                           alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                        .copy();
    picture.image.setColorSpace(ColorSpaceOf(handle.get()));
    picture.exif = ExifOf(handle.get());
    return picture;
}
