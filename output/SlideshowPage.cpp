#include "SlideshowPage.h"

#include "Format.h"
#include "PageTexts.h"
#include "ScriptString.h"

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
    page.reserve(styleBlock.size() + script.size() + UnescapedScriptStringsSize(images) +
                 delay.size() + 64 + body.size() + tail.size());
    page.append(styleBlock);
    page.append(script.constData(), arrayAt);
    AppendScriptStrings(page, images);
    AppendFormatted(page, script.mid(arrayAt + 2),
                    {count, delay, count, QByteArray("%"), QByteArray("%"), count - 1, count});
    page.append(body);
    page.append(tail);
    return page;
}
