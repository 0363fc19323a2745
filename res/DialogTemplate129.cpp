/*
 * Builds the speed page template: a drop-down list of speeds under its prompt, with the Back, Next
 * and Cancel buttons.
 */
#include "DialogTemplateList.h"
#include "SpeedPageIds.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {

std::vector<ControlTemplate> Controls() {
    // The list comes first in tab order, and Back follows Next although it stands to the left of
    // it. Cancel carries the page's own IDC_CANCEL, not the platform's IDCANCEL.
    return {
        {ControlClass::ComboBox, SpeedPageIds::IDC_SPEED, "", 17, 39, 142, 111, DropDownList},
        {ControlClass::Button, SpeedPageIds::IDC_NEXT, QT_TRANSLATE_NOOP("SpeedPage", "&Next"), 228,
         165, 41, 14, PushButton},
        {ControlClass::Button, SpeedPageIds::IDC_BACK, QT_TRANSLATE_NOOP("SpeedPage", "&Back"), 184,
         165, 43, 14, PushButton},
        {ControlClass::Button, SpeedPageIds::IDC_CANCEL, QT_TRANSLATE_NOOP("SpeedPage", "&Cancel"),
         270, 165, 45, 14, PushButton},
        {ControlClass::Static, SpeedPageIds::IDC_PROMPT,
         QT_TRANSLATE_NOOP("SpeedPage", "Select the speed for the slide."), 20, 16, 185, 21,
         StaticText},
    };
}

} // namespace

// The speed page.
const DialogTemplate& DialogTemplate129() {
    static const DialogTemplate speed = PageTemplate(
        SpeedPageIds::IDD, "SpeedPage", QT_TRANSLATE_NOOP("SpeedPage", "Kinetara - Speed setting"),
        322, 186, Controls());
    return speed;
}
