#pragma once

#include "PageTexts.h"
#include "SlideshowPage.h"

#include <QByteArray>
#include <QString>

// The image text of photo number index, 24 bytes: a folder and a numbered file
// name as a camera would give them.
inline QByteArray ImageText(qsizetype index) {
    return "images/photo-" + QByteArray::number(index).rightJustified(7, '0') + ".jpg";
}

// The bytes of a listitems file of count images, as WriteListItems writes them.
inline QByteArray ListBytes(qsizetype count) {
    QByteArray bytes;
    bytes.reserve(count * 26);
    for (qsizetype index = 0; index < count; ++index)
        bytes.append(ImageText(index)).append("\r\n");
    return bytes;
}

inline QByteArray BuildPage(const ImageTexts& images) {
    return BuildSlideshowPage(images, kAutomaticDelay, LoadPageText(IDS_HTML_STYLE_DEFAULT));
}
