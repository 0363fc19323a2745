#include "ImageTexts.h"

ImageTexts::ImageTexts(const QByteArrayList& images) {
    qsizetype bytes = 0;
    for (const QByteArray& image : images)
        bytes += image.size();
    m_buffer.reserve(bytes);
    for (const QByteArray& image : images)
        m_buffer.append(image);
    // The views are taken once the buffer is complete and can no longer move.
    m_texts.reserve(images.size());
    const char* at = m_buffer.constData();
    for (const QByteArray& image : images) {
        Append(QByteArrayView(at, image.size()));
        at += image.size();
    }
}

ImageTexts::operator QByteArrayList() const {
    QByteArrayList images;
    images.reserve(m_texts.size());
    for (const QByteArrayView text : m_texts)
        images.append(text.toByteArray());
    return images;
}
