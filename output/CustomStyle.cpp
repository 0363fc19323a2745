/*
 * Checks and lists the allowed border sizes, fills the custom style text with the settings by
 * place, and tests whether a colour text could escape its place in that style.
 */
#include "CustomStyle.h"

#include "Format.h"
#include "PageTexts.h"

#include <vector>

bool IsBorderSize(const QByteArray& value) {
    for (const char* size : kBorderSizes) {
        if (value == size)
            return true;
    }
    return false;
}

QByteArray BorderSizesText() {
    QByteArrayList sizes;
    for (const char* size : kBorderSizes)
        sizes.append(size);
    // For example "0.1cm 0.2cm … 0.9cm 1cm", in the order of kBorderSizes.
    return sizes.join(' ');
}

QByteArray BuildCustomStyle(const StyleSettings& settings) {
    QList<FormatArg> arguments;
    // Argument N is the setting at place N, which is how the style text expects them.
    for (int place = 0; place < kStyleSettingCount; ++place)
        arguments.append(settings[place]);
    return FormatText(LoadPageText(IDS_HTML_STYLE_CUSTOM), arguments);
}

bool ColorBreaksOutOfStyle(const QByteArray& color) {
    if (color.contains("/*"))
        return true;
    std::vector<char> open; // the closers still owed, innermost last
    for (const char ch : color) {
        switch (ch) {
        case ';':
        case '{':
        case '}':
        case '<':
        case '>':
        case '\'':
        case '"':
        case '\\':
        case '\r':
        case '\n':
            return true;
        case '(':
            open.push_back(')');
            break;
        case '[':
            open.push_back(']');
            break;
        case ')':
        case ']':
            // A closer must match the latest opener: in "rgb(1,2]" the ']' meets an owed ')' and
            // the text is refused.
            if (open.empty() || open.back() != ch)
                return true;
            open.pop_back();
            break;
        default:
            break;
        }
    }
    // An opener left unclosed, as in "rgb(1,2,3", also refuses.
    return !open.empty();
}
