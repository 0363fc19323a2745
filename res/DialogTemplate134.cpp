/*
 * Builds the border style page template. The font colour and select-box background rows come
 * first, then the TABLE and TD columns. Each column has a background box and, per side, a size
 * list, a colour box and its "..." button. Next, Back and Cancel follow, then the static texts,
 * the diagram bitmap and the Sample color names button. The ids come from BorderPageIds, the same
 * ones kBorderPageRows uses. Since control order is tab order, a new control that Tab should reach
 * goes at the place where Tab should reach it, not at the end.
 */
#include "BorderPageIds.h"
#include "DialogTemplateList.h"
#include "TemplateStyles.h"

using namespace TemplateStyle;

namespace {
// Short names for the control classes keep most entries below on one or two lines.
constexpr ControlClass Edit = ControlClass::Edit;
constexpr ControlClass Button = ControlClass::Button;
constexpr ControlClass Combo = ControlClass::ComboBox;
constexpr ControlClass Static = ControlClass::Static;
// A static that shows a bitmap, with no WS_TABSTOP; only the diagram uses it, with bitmap 138.
constexpr std::uint32_t Picture = WS_CHILD | WS_VISIBLE | SS_BITMAP;

// Tab order goes size list, colour box, "..." button for each side, and the sides go left, top,
// right, bottom. That differs from kBorderPageRows' left, right, bottom, top, so walking the rows
// does not follow Tab. The Sample color names button near the end is reached almost last, though
// it stands near the top of the page. The diagram has IDC_DIAGRAM rather than IDC_STATIC, so the
// page can address it.
std::vector<ControlTemplate> Controls() {
    // The TABLE column spans x 15 to 192 and the TD column x 199 to 376. In both, the sides sit at
    // about y 184, 205, 226 and 246, under the "Size:" and "Color:" headings at y 170 to 172. Each
    // group's "..." button is 11 by 10 units and sits one to three units below the top of its
    // colour box, which is 13 high. For example, the table left box at y 183 has its button at
    // 186.
    return {
        {Edit, BorderPageIds::IDC_FONT_COLOR, "", 99, 94, 63, 14, EditBox},
        {Button, BorderPageIds::IDC_PICK_FONT_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."), 167,
         96, 12, 11, PushButton},
        {Edit, BorderPageIds::IDC_SELECT_BACKGROUND, "", 99, 114, 64, 14, EditBox},
        {Button, BorderPageIds::IDC_PICK_SELECT_BACKGROUND, QT_TRANSLATE_NOOP("BorderPage", "..."),
         167, 116, 12, 11, PushButton},
        {Edit, BorderPageIds::IDC_TABLE_BACKGROUND, "", 79, 151, 57, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TABLE_BACKGROUND, QT_TRANSLATE_NOOP("BorderPage", "..."),
         141, 153, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TABLE_LEFT_SIZE, "", 66, 183, 49, 69, DropDownList},
        {Edit, BorderPageIds::IDC_TABLE_LEFT_COLOR, "", 123, 183, 54, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TABLE_LEFT_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         181, 186, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TABLE_TOP_SIZE, "", 66, 204, 49, 72, DropDownList},
        {Edit, BorderPageIds::IDC_TABLE_TOP_COLOR, "", 123, 205, 54, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TABLE_TOP_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         181, 206, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TABLE_RIGHT_SIZE, "", 66, 226, 49, 67, DropDownList},
        {Edit, BorderPageIds::IDC_TABLE_RIGHT_COLOR, "", 123, 226, 54, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TABLE_RIGHT_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         181, 227, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TABLE_BOTTOM_SIZE, "", 66, 246, 50, 75, DropDownList},
        {Edit, BorderPageIds::IDC_TABLE_BOTTOM_COLOR, "", 123, 247, 54, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TABLE_BOTTOM_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         181, 249, 11, 10, PushButton},
        {Edit, BorderPageIds::IDC_TD_BACKGROUND, "", 265, 152, 57, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TD_BACKGROUND, QT_TRANSLATE_NOOP("BorderPage", "..."), 329,
         155, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TD_LEFT_SIZE, "", 250, 185, 51, 79, DropDownList},
        {Edit, BorderPageIds::IDC_TD_LEFT_COLOR, "", 308, 186, 52, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TD_LEFT_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."), 365,
         188, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TD_TOP_SIZE, "", 250, 205, 51, 72, DropDownList},
        {Edit, BorderPageIds::IDC_TD_TOP_COLOR, "", 308, 204, 52, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TD_TOP_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."), 365,
         207, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TD_RIGHT_SIZE, "", 250, 226, 51, 67, DropDownList},
        {Edit, BorderPageIds::IDC_TD_RIGHT_COLOR, "", 308, 226, 52, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TD_RIGHT_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         365, 228, 11, 10, PushButton},
        {Combo, BorderPageIds::IDC_TD_BOTTOM_SIZE, "", 250, 246, 51, 75, DropDownList},
        {Edit, BorderPageIds::IDC_TD_BOTTOM_COLOR, "", 308, 245, 52, 13, EditBox},
        {Button, BorderPageIds::IDC_PICK_TD_BOTTOM_COLOR, QT_TRANSLATE_NOOP("BorderPage", "..."),
         365, 247, 11, 10, PushButton},
        {Button, BorderPageIds::IDC_NEXT, QT_TRANSLATE_NOOP("BorderPage", "&Next"), 294, 274, 43,
         14, PushButton},
        {Button, BorderPageIds::IDC_BACK, QT_TRANSLATE_NOOP("BorderPage", "&Back"), 250, 274, 43,
         14, PushButton},
        {Button, BorderPageIds::IDC_CANCEL, QT_TRANSLATE_NOOP("BorderPage", "&Cancel"), 338, 274,
         44, 14, PushButton},
        {Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "BorderPage",
             "Select each setting for the border as shown in the right. Each button next to the "
             "edit box shows color list box. "),
         8, 7, 164, 24, StaticText},
        {Static, BorderPageIds::IDC_DIAGRAM, "", 192, 7, 191, 119, Picture, 138},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-left:"), 15, 185, 38, 9,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "background-color:"), 16, 152, 59, 11,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "Size:"), 63, 170, 39, 8, StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "Color: See sample color name."), 122,
         170, 100, 8, StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-right:"), 15, 228, 38, 11,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), 15, 248, 45, 13,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-top:"), 15, 206, 41, 12,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-left:"), 199, 187, 39, 13,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-top:"), 200, 206, 38, 13,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-right:"), 199, 228, 40, 11,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), 199, 247, 46, 13,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"), 14, 133, 71, 10,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "TD setting:"), 301, 135, 45, 9,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "background-color:"), 199, 153, 61, 12,
         StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "Size:"), 239, 172, 39, 8, StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "Color:"), 298, 172, 40, 8,
         StaticText},
        {Static, IDC_STATIC,
         QT_TRANSLATE_NOOP("BorderPage", "Font color: \n See Sample color names."), 13, 89, 83, 19,
         StaticText},
        {Button, BorderPageIds::IDC_SAMPLE_COLORS,
         QT_TRANSLATE_NOOP("BorderPage", "&Sample color names..."), 98, 66, 84, 19, PushButton},
        {Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "BorderPage",
             "Note: \n If you place the wrong name for colors, the color will be black."),
         19, 266, 200, 22, StaticText},
        {Static, IDC_STATIC, QT_TRANSLATE_NOOP("BorderPage", "Select box background-color:"), 13,
         109, 78, 20, StaticText},
        {Static, IDC_STATIC,
         QT_TRANSLATE_NOOP(
             "BorderPage",
             "If you are not sure for color name, just click on that button and select the "
             "color. Sample color names button also shows the sample of color and name."),
         7, 34, 167, 26, StaticText},
    };
}

} // namespace

// The border style page: twelve colour rows with "..." buttons,
// eight size lists.
const DialogTemplate& DialogTemplate134() {
    // Built once, on the first call. At 389 by 295 dialog units, it is the largest of the
    // templates in these files.
    static const DialogTemplate border =
        PageTemplate(BorderPageIds::IDD, "BorderPage",
                     QT_TRANSLATE_NOOP("BorderPage", "Border setting"), 389, 295, Controls());
    return border;
}
