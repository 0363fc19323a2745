/*
 * Builds the image list page template: an edit box for a picture's path, buttons to add, remove
 * and move entries, a report-style list, two prompt texts, and the Next and Cancel buttons.
 */
#include "DialogTemplateList.h"
#include "ImagePageIds.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {

std::vector<ControlTemplate> Controls() {
    // The order here is the tab order, so Tab goes path box, Add, Next, Cancel, list, then Up,
    // Down and Remove, which is not their order on screen. Cancel shares the platform's IDCANCEL
    // with Escape and the close box, while the other pages here use their own IDC_CANCEL.
    return {
        {ControlClass::Edit, ImagePageIds::IDC_IMAGE, "", 24, 55, 162, 16, EditBox},
        {ControlClass::Button, ImagePageIds::IDC_ADD, QT_TRANSLATE_NOOP("ImagePage", "&Add"), 193,
         55, 47, 15, PushButton},
        {ControlClass::Button, ImagePageIds::IDC_NEXT, QT_TRANSLATE_NOOP("ImagePage", "&Next"), 225,
         176, 45, 14, PushButton},
        {ControlClass::Button, IDCANCEL, QT_TRANSLATE_NOOP("ImagePage", "&Cancel"), 271, 176, 41,
         14, PushButton},
        {ControlClass::ListView, ImagePageIds::IDC_LIST, QT_TRANSLATE_NOOP("ImagePage", "List1"),
         24, 77, 161, 108, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT},
        {ControlClass::Static, ImagePageIds::IDC_INTRO,
         QT_TRANSLATE_NOOP(
             "ImagePage",
             "To add images, place the image of the path below and press the Add button. \n"
             "You need at least 2 images."),
         20, 7, 258, 18, StaticText},
        {ControlClass::Button, ImagePageIds::IDC_UP, QT_TRANSLATE_NOOP("ImagePage", "&Up"), 193,
         108, 35, 12, PushButton},
        {ControlClass::Button, ImagePageIds::IDC_DOWN, QT_TRANSLATE_NOOP("ImagePage", "&Down"), 194,
         141, 36, 13, PushButton},
        {ControlClass::Button, ImagePageIds::IDC_REMOVE, QT_TRANSLATE_NOOP("ImagePage", "&Remove"),
         193, 70, 47, 14, PushButton},
        {ControlClass::Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "ImagePage",
             "The image and path should be URL directory structure. \n"
             "E.g. 1. myimage.gif   E.g. 2. ../../myimage.gif E.g. 3. /folder/myimage.gif"),
         20, 30, 263, 18, StaticText},
    };
}

} // namespace

// The image list page, the program's main window: hence on the taskbar.
const DialogTemplate& DialogTemplate102() {
    // Built once, on the first call. Unlike the other pages here, it passes WS_EX_APPWINDOW as its
    // extended style.
    static const DialogTemplate imageList = PageTemplate(
        ImagePageIds::IDD, "ImagePage", QT_TRANSLATE_NOOP("ImagePage", "Kinetara - Image setting"),
        319, 198, Controls(), WS_EX_APPWINDOW);
    return imageList;
}
