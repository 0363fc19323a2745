/*
 * Tells, for each setting of the custom look, where it stands on the border page, in a table that
 * follows kStyleSettings place by place. Each row joins a setting's name to its group and label
 * texts, marked for translation in the BorderPage context, and to the ids of its box and "..."
 * button from BorderPageIds. A compile-time check compares the names row by row, so a setting
 * renamed or moved in kStyleSettings without its row here stops the build. Rows follow the
 * settings, not the page's tab order: rows go left, right, bottom, top, while the template's
 * controls go left, top, right, bottom.
 */
#pragma once

#include "BorderPageIds.h"
#include "CustomStyle.h"

#include <array>
#include <string_view>

// Where a setting of the custom look stands on the border page: the words
// that name it, its group (empty for the two above the groups) and its row,
// and its controls, the colour box or size list and the "..." button that
// fills a colour box (0 for a size).
struct BorderPageRow {
    // Must equal the name at the same place of kStyleSettings; BorderPageRowsFollowTheSettings
    // checks it.
    const char* setting; // its name in kStyleSettings
    // Source text only, since QT_TRANSLATE_NOOP leaves the string unchanged; it is "" for
    // font-color and select-background.
    const char* group;
    // The same label serves the size and colour rows of one side in both groups, so group and
    // label together name a row: "TD setting:" with "border-left:" covers td-border-left-size and
    // td-border-left-color.
    const char* label;
    // An edit box id on colour and background rows, a drop-down list id on the "-size" rows.
    int box;
    // It is 0 on each "-size" row, since a size list has no button.
    int picker;
};

// Row i is the setting at place i of kStyleSettings.
inline constexpr std::array<BorderPageRow, kStyleSettingCount> kBorderPageRows = {{
    {"table-background", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "background-color:"), BorderPageIds::IDC_TABLE_BACKGROUND,
     BorderPageIds::IDC_PICK_TABLE_BACKGROUND},
    {"table-border-left-size", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-left:"), BorderPageIds::IDC_TABLE_LEFT_SIZE, 0},
    {"table-border-left-color", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-left:"), BorderPageIds::IDC_TABLE_LEFT_COLOR,
     BorderPageIds::IDC_PICK_TABLE_LEFT_COLOR},
    {"table-border-right-size", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-right:"), BorderPageIds::IDC_TABLE_RIGHT_SIZE, 0},
    {"table-border-right-color", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-right:"), BorderPageIds::IDC_TABLE_RIGHT_COLOR,
     BorderPageIds::IDC_PICK_TABLE_RIGHT_COLOR},
    {"table-border-bottom-size", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), BorderPageIds::IDC_TABLE_BOTTOM_SIZE, 0},
    {"table-border-bottom-color", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), BorderPageIds::IDC_TABLE_BOTTOM_COLOR,
     BorderPageIds::IDC_PICK_TABLE_BOTTOM_COLOR},
    {"table-border-top-size", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-top:"), BorderPageIds::IDC_TABLE_TOP_SIZE, 0},
    {"table-border-top-color", QT_TRANSLATE_NOOP("BorderPage", "TABLE setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-top:"), BorderPageIds::IDC_TABLE_TOP_COLOR,
     BorderPageIds::IDC_PICK_TABLE_TOP_COLOR},
    {"td-background", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "background-color:"), BorderPageIds::IDC_TD_BACKGROUND,
     BorderPageIds::IDC_PICK_TD_BACKGROUND},
    {"td-border-left-size", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-left:"), BorderPageIds::IDC_TD_LEFT_SIZE, 0},
    {"td-border-left-color", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-left:"), BorderPageIds::IDC_TD_LEFT_COLOR,
     BorderPageIds::IDC_PICK_TD_LEFT_COLOR},
    {"td-border-right-size", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-right:"), BorderPageIds::IDC_TD_RIGHT_SIZE, 0},
    {"td-border-right-color", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-right:"), BorderPageIds::IDC_TD_RIGHT_COLOR,
     BorderPageIds::IDC_PICK_TD_RIGHT_COLOR},
    {"td-border-bottom-size", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), BorderPageIds::IDC_TD_BOTTOM_SIZE, 0},
    {"td-border-bottom-color", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-bottom:"), BorderPageIds::IDC_TD_BOTTOM_COLOR,
     BorderPageIds::IDC_PICK_TD_BOTTOM_COLOR},
    {"td-border-top-size", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-top:"), BorderPageIds::IDC_TD_TOP_SIZE, 0},
    {"td-border-top-color", QT_TRANSLATE_NOOP("BorderPage", "TD setting:"),
     QT_TRANSLATE_NOOP("BorderPage", "border-top:"), BorderPageIds::IDC_TD_TOP_COLOR,
     BorderPageIds::IDC_PICK_TD_TOP_COLOR},
    {"font-color", "", QT_TRANSLATE_NOOP("BorderPage", "Font color:"),
     BorderPageIds::IDC_FONT_COLOR, BorderPageIds::IDC_PICK_FONT_COLOR},
    {"select-background", "", QT_TRANSLATE_NOOP("BorderPage", "Select box background-color:"),
     BorderPageIds::IDC_SELECT_BACKGROUND, BorderPageIds::IDC_PICK_SELECT_BACKGROUND},
}};

// Compares through std::string_view, so the texts are compared, not the pointers. The
// static_assert below evaluates it while compiling.
constexpr bool BorderPageRowsFollowTheSettings() {
    for (int place = 0; place < kStyleSettingCount; ++place) {
        if (std::string_view(kBorderPageRows.at(place).setting) != kStyleSettings.at(place).name)
            return false;
    }
    return true;
}
static_assert(BorderPageRowsFollowTheSettings(), "a border page row for each setting, in order");
