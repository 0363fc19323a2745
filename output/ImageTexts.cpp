/*
 * Packs a list of texts into one shared buffer with a view per text, merges lists by sharing their
 * buffers, and copies the views back out as separate byte arrays.
 */
#include "ImageTexts.h"

ImageTexts::ImageTexts(const QByteArrayList& images) {
    qsizetype bytes = 0;
    for (const QByteArray& image : images)
        bytes += image.size();
    QByteArray buffer;
    buffer.reserve(bytes);
    for (const QByteArray& image : images)
        buffer.append(image);
    // The views are taken once the buffer is complete and can no longer move.
    m_buffers.append(buffer);
    m_texts.reserve(images.size());
    // The stored copy shares this data, so the views point into kept bytes: texts "ab" and "c"
    // give views at offsets 0 and 2.
    const char* at = buffer.constData();
    for (const QByteArray& image : images) {
        Append(QByteArrayView(at, image.size()));
        at += image.size();
    }
}

void ImageTexts::Append(const ImageTexts& more) {
    m_buffers.append(more.m_buffers);
    m_texts.append(more.m_texts);
    m_textBytes += more.m_textBytes;
}

ImageTexts::operator QByteArrayList() const {
    QByteArrayList images;
    images.reserve(m_texts.size());
    for (const QByteArrayView text : m_texts)
        images.append(text.toByteArray());
    return images;
}
