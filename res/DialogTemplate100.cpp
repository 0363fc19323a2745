/*
 * Builds the About box template once, from a fixed list of controls.
 */
#include "AboutBoxIds.h"
#include "DialogTemplateList.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {

std::vector<ControlTemplate> Controls() {
    // SS_NOPREFIX makes an "&" in the version text show as itself. OK carries IDOK, so pressing it
    // ends the box accepted, and it is the only control with WS_TABSTOP.
    return {
        {ControlClass::Static, IDC_STATIC, "", 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON,
         128},
        {ControlClass::Static, IDC_STATIC, QT_TRANSLATE_NOOP("AboutDialog", "Kinetara Version 1.0"),
         40, 10, 119, 8, StaticText | SS_NOPREFIX},
        {ControlClass::Static, IDC_STATIC,
         QT_TRANSLATE_NOOP("AboutDialog", "Slideshow page wizard"), 40, 25, 119, 8, StaticText},
        {ControlClass::Button, IDOK, QT_TRANSLATE_NOOP("AboutDialog", "OK"), 178, 7, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
}

} // namespace

// The About box. Icon 128 is not among the resources, so its control stays blank.
const DialogTemplate& DialogTemplate100() {
    // Built on the first call and kept for the life of the program.
    static const DialogTemplate about =
        PageTemplate(AboutBoxIds::IDD_ABOUTBOX, "AboutDialog",
                     QT_TRANSLATE_NOOP("AboutDialog", "About Kinetara"), 235, 55, Controls());
    return about;
}
