#include "SlideshowPage.h"

#include "Format.h"
#include "PageTexts.h"
#include "ScriptString.h"

#include <cstring>

namespace {

// The array text without escapes: the texts, two quotes each and the commas.
// The list knows its texts' sizes, so no text is visited for it.
qsizetype UnescapedArraySize(const ImageTexts& images) {
    return images.isEmpty() ? 0 : images.TextBytes() + images.size() * 3 - 1;
}

// Appends the array text: every image text in single quotes, separated by
// commas. A page may hold tens of thousands of images, so each text is
// copied straight into room made up front for the unescaped size; an escaped
// text makes more room as it needs it.
void AppendArrayText(QByteArray& out, const ImageTexts& images) {
    const qsizetype start = out.size();
    out.resize(start + UnescapedArraySize(images));
    char* cursor = out.data() + start;
    for (qsizetype index = 0; index < images.size(); ++index) {
        const QByteArrayView image = images.at(index);
        if (index > 0)
            *cursor++ = ',';
        *cursor++ = '\'';
        if (CopyIfNoScriptEscape(image, cursor)) {
            cursor += image.size();
        } else {
            const QByteArray escaped = EscapeForScriptString(image);
            const qsizetype at = cursor - out.constData();
            out.resize(out.size() + escaped.size() - image.size());
            cursor = out.data() + at;
            std::memcpy(cursor, escaped.constData(), static_cast<size_t>(escaped.size()));
            cursor += escaped.size();
        }
        *cursor++ = '\'';
    }
}

} // namespace

QByteArray BuildSlideshowPage(const ImageTexts& images, const QByteArray& delay,
                              const QByteArray& styleBlock) {
    const QByteArray script = LoadPageText(IDS_HTML_SCRIPT);
    const QByteArray body = LoadPageText(IDS_HTML_BODY);
    const QByteArray tail = LoadPageText(IDS_HTML_TAIL);
    const int count = static_cast<int>(images.size());

    // The array text fills the script's first placeholder; it is written into
    // the page directly rather than built apart and copied in again.
    const qsizetype arrayAt = script.indexOf("%s");
    QByteArray page;
    page.reserve(styleBlock.size() + script.size() + UnescapedArraySize(images) + delay.size() +
                 64 + body.size() + tail.size());
    page.append(styleBlock);
    page.append(script.constData(), arrayAt);
    AppendArrayText(page, images);
    AppendFormatted(page, script.mid(arrayAt + 2),
                    {count, delay, count, QByteArray("%"), QByteArray("%"), count - 1, count});
    page.append(body);
    page.append(tail);
    return page;
}
