/*
 * Assembles the responsive slideshow page as one byte array: the fixed texts from
 * LoadResponsiveText are joined with a look block, the image strings, the delay line and the
 * caption strings, in the order the page's script needs, since it reads pictures, delay and
 * captions as names already declared. ResponsiveDelay turns the given delay into digits the script
 * can take.
 */
#include "ResponsivePage.h"

#include "ResponsivePageTexts.h"
#include "ScriptString.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"

#include <string_view>

namespace {

// The longest timeout browsers keep; setTimeout fires at once past it.
constexpr char kLongestDelay[] = "2147483647";

// The custom look as the style sheet takes it: each setting in a custom
// property named after it.
QByteArray CustomLook(const StyleSettings& look) {
    QByteArray block = ":root {\n";
    // Settings are written in kStyleSettings order, each taking its value from the same place in
    // look.
    for (int place = 0; place < kStyleSettingCount; ++place)
        block += QByteArray("  --") + kStyleSettings.at(place).name + ": " + look[place] + ";\n";
    return block + "}\n";
}

} // namespace

QByteArray ResponsiveDelay(const QByteArray& delay) {
    if (!IsDelayText(delay))
        return kAutomaticDelay;
    qsizetype first = 0;
    // Stops at the last character, so "000" keeps "0" rather than becoming empty.
    while (first < delay.size() - 1 && delay.at(first) == '0')
        ++first;
    const std::string_view digits(delay.constData() + first,
                                  static_cast<std::size_t>(delay.size() - first));
    constexpr std::string_view longest = kLongestDelay;
    // Digit texts of one length compare as their numbers do.
    const bool tooLong =
        digits.size() > longest.size() || (digits.size() == longest.size() && digits > longest);
    const std::string_view kept = tooLong ? longest : digits;
    return {kept.data(), static_cast<qsizetype>(kept.size())};
}

QByteArray BuildResponsivePage(const ImageTexts& images, const QByteArray& delay,
                               const std::optional<StyleSettings>& look,
                               const ImageTexts& captions) {
    const QByteArray head = LoadResponsiveText(ResponsiveText::Head);
    const QByteArray lookBlock =
        look ? CustomLook(*look) : LoadResponsiveText(ResponsiveText::AutomaticLook);
    const QByteArray body = LoadResponsiveText(ResponsiveText::Body);
    const QByteArray script = LoadResponsiveText(ResponsiveText::Script);
    // Closes the pictures array that the body text leaves open and opens the captions array, which
    // captionsEnd closes before the script.
    const QByteArray delayLine =
        "];\nconst delay = " + ResponsiveDelay(delay) + ";\nconst captions = [";
    constexpr char captionsEnd[] = "];\n";

    QByteArray page;
    page.reserve(head.size() + lookBlock.size() + body.size() + UnescapedScriptStringsSize(images) +
                 delayLine.size() + UnescapedScriptStringsSize(captions) + sizeof captionsEnd +
                 script.size());
    page.append(head);
    page.append(lookBlock);
    page.append(body);
    AppendScriptStrings(page, images);
    page.append(delayLine);
    AppendScriptStrings(page, captions);
    page.append(captionsEnd);
    page.append(script);
    return page;
}
