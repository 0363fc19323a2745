/*
 * Builds the save page template. It holds a path edit box with a "..." button beside it and texts
 * with instructions and an example path. It also holds the Web-sized copies check box with its
 * longest-side list and note, and the Back, Finish and Cancel buttons.
 */
#include "DialogTemplateList.h"
#include "SavePageIds.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {

std::vector<ControlTemplate> Controls() {
    // The longest-side list takes DropDownList without CBS_SORT, so its entries keep the order
    // they are added in; sorted as text, "640" would come after "1920". In the example text,
    // "\n\n" leaves a blank line and "\\" is one backslash. Back comes after Finish and Cancel in
    // tab order though it stands left of them.
    return {
        {ControlClass::Edit, SavePageIds::IDC_PATH, "", 19, 84, 144, 16, EditBox},
        {ControlClass::Button, SavePageIds::IDC_BROWSE, QT_TRANSLATE_NOOP("SavePage", "..."), 167,
         88, 14, 12, PushButton},
        {ControlClass::Button, SavePageIds::IDC_FINISH, QT_TRANSLATE_NOOP("SavePage", "&Finish"),
         195, 153, 49, 15, PushButton},
        {ControlClass::Button, SavePageIds::IDC_CANCEL, QT_TRANSLATE_NOOP("SavePage", "&Cancel"),
         244, 153, 48, 15, PushButton},
        {ControlClass::Button, SavePageIds::IDC_BACK, QT_TRANSLATE_NOOP("SavePage", "&Back"), 148,
         153, 48, 15, PushButton},
        {ControlClass::Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "SavePage",
             "Place the path (including file name) where you want to save the file. Click on "
             "Finish to save and finish the wizard."),
         19, 17, 189, 30, StaticText},
        {ControlClass::Static, IDC_STATIC,
         QT_TRANSLATE_NOOP("SavePage", "Example: \n\nC:\\tempkinetara.htm"), 20, 50, 160, 28,
         StaticText},
        {ControlClass::Button, SavePageIds::IDC_WEB_COPIES,
         QT_TRANSLATE_NOOP("SavePage", "&Web-sized copies"), 19, 107, 100, 12, CheckBox},
        {ControlClass::Static, SavePageIds::IDC_LONGEST_SIDE_LABEL,
         QT_TRANSLATE_NOOP("SavePage", "Longest &side:"), 125, 109, 60, 10, StaticText},
        {ControlClass::ComboBox, SavePageIds::IDC_LONGEST_SIDE, "", 187, 106, 60, 80,
         DropDownList & ~CBS_SORT},
        {ControlClass::Static, SavePageIds::IDC_WEB_COPIES_NOTE,
         QT_TRANSLATE_NOOP("SavePage",
                           "Copies of the picture files, upright and without the place they "
                           "were taken, in a folder beside the page."),
         31, 121, 250, 20, StaticText},
    };
}

} // namespace

// The save page.
const DialogTemplate& DialogTemplate133() {
    // Built once, on the first call.
    static const DialogTemplate save = PageTemplate(
        SavePageIds::IDD, "SavePage",
        QT_TRANSLATE_NOOP("SavePage", "The place where you save the file"), 299, 175, Controls());
    return save;
}
