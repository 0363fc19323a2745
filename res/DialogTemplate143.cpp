/*
 * Builds the colour picker template: a list of colour names, a prompt above it and an OK button.
 */
#include "ColorDialogIds.h"
#include "DialogTemplateList.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {

std::vector<ControlTemplate> Controls() {
    // In Win32 terms, LBS_SORT keeps the names in alphabetical order as they are added, and
    // LBS_NOTIFY reports clicks to the page. LBS_NOINTEGRALHEIGHT keeps the list at its 75 units
    // rather than rounding to whole items. The template has no Cancel button.
    return {
        {ControlClass::ListBox, ColorDialogIds::IDC_COLORS, "", 19, 34, 112, 75,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
             LBS_NOINTEGRALHEIGHT},
        {ControlClass::Button, ColorDialogIds::IDC_OK, QT_TRANSLATE_NOOP("ColorDialog", "OK"), 117,
         116, 57, 15, PushButton},
        {ControlClass::Static, ColorDialogIds::IDC_PROMPT,
         QT_TRANSLATE_NOOP("ColorDialog", "Select the color you want for the control."), 7, 7, 143,
         17, StaticText},
    };
}

} // namespace

// The colour picker; its OK button is 1054, not the standard OK id.
const DialogTemplate& DialogTemplate143() {
    static const DialogTemplate color =
        PageTemplate(ColorDialogIds::IDD, "ColorDialog", QT_TRANSLATE_NOOP("ColorDialog", "Color"),
                     181, 138, Controls());
    return color;
}
