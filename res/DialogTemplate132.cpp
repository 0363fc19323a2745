/*
 * Builds the mode page template: the Automatic and Custom radio buttons, a Responsive page check
 * box with a note under it, a prompt, and the Back, Next and Cancel buttons.
 */
#include "DialogTemplateList.h"
#include "ModePageIds.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {
// Each radio button is a group of its own; the page keeps them exclusive itself.
constexpr std::uint32_t LoneRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON;

std::vector<ControlTemplate> Controls() {
    // Neither radio button carries WS_TABSTOP, and Next precedes Back in tab order though Back
    // stands to its left. The note's x of 39 against the check box's 27 sets it 12 units in, and
    // its y of 127 is just under the check box, which runs from 114 for 12 units.
    return {
        {ControlClass::Button, ModePageIds::IDC_AUTOMATIC,
         QT_TRANSLATE_NOOP("ModePage", "&Automatic"), 27, 67, 91, 15, LoneRadio},
        {ControlClass::Button, ModePageIds::IDC_CUSTOM, QT_TRANSLATE_NOOP("ModePage", "C&ustom"),
         28, 88, 94, 18, LoneRadio},
        {ControlClass::Button, ModePageIds::IDC_NEXT, QT_TRANSLATE_NOOP("ModePage", "&Next"), 222,
         161, 45, 15, PushButton},
        {ControlClass::Button, ModePageIds::IDC_BACK, QT_TRANSLATE_NOOP("ModePage", "&Back"), 177,
         161, 45, 15, PushButton},
        {ControlClass::Button, ModePageIds::IDC_CANCEL, QT_TRANSLATE_NOOP("ModePage", "&Cancel"),
         267, 161, 43, 15, PushButton},
        {ControlClass::Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "ModePage",
             "Select the option below. If you select Custom setting, you will need to set the "
             "speed, color, and border size."),
         25, 17, 234, 29, StaticText},
        {ControlClass::Button, ModePageIds::IDC_RESPONSIVE,
         QT_TRANSLATE_NOOP("ModePage", "&Responsive page"), 27, 114, 270, 12, CheckBox},
        {ControlClass::Static, ModePageIds::IDC_RESPONSIVE_NOTE,
         QT_TRANSLATE_NOOP("ModePage",
                           "Fits phones and large screens, waits for each picture, and adds "
                           "keys, swipe and full screen."),
         39, 127, 260, 20, StaticText},
    };
}

} // namespace

// The mode page.
const DialogTemplate& DialogTemplate132() {
    // Built once, on the first call.
    static const DialogTemplate mode = PageTemplate(
        ModePageIds::IDD, "ModePage", QT_TRANSLATE_NOOP("ModePage", "Automatic or Custom setting"),
        317, 183, Controls());
    return mode;
}
