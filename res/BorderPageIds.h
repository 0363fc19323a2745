#pragma once

#include "CustomStyle.h"
#include "DialogTemplate.h"

// Template 134: The border style page: a colour box, its "..." button and, for borders, a size list
// per setting. The one place that names its controls; the template, the page and its tests all
// name them from here. The settings' controls take their numbers from the settings' table.
struct BorderPageIds {
    enum { IDD = 134 };
    enum ControlId {
        IDC_FONT_COLOR = StyleSettingNamed("font-color").box,
        IDC_BACK = 1014,
        IDC_DIAGRAM = 1032,
        IDC_TABLE_LEFT_SIZE = StyleSettingNamed("table-border-left-size").box,
        IDC_TABLE_TOP_SIZE = StyleSettingNamed("table-border-top-size").box,
        IDC_TABLE_RIGHT_SIZE = StyleSettingNamed("table-border-right-size").box,
        IDC_TABLE_BOTTOM_SIZE = StyleSettingNamed("table-border-bottom-size").box,
        IDC_TD_LEFT_SIZE = StyleSettingNamed("td-border-left-size").box,
        IDC_TD_TOP_SIZE = StyleSettingNamed("td-border-top-size").box,
        IDC_TD_RIGHT_SIZE = StyleSettingNamed("td-border-right-size").box,
        IDC_TD_BOTTOM_SIZE = StyleSettingNamed("td-border-bottom-size").box,
        IDC_SAMPLE_COLORS = 1054,
        IDC_TABLE_BACKGROUND = StyleSettingNamed("table-background").box,
        IDC_TABLE_LEFT_COLOR = StyleSettingNamed("table-border-left-color").box,
        IDC_TD_BACKGROUND = StyleSettingNamed("td-background").box,
        IDC_TABLE_TOP_COLOR = StyleSettingNamed("table-border-top-color").box,
        IDC_TABLE_RIGHT_COLOR = StyleSettingNamed("table-border-right-color").box,
        IDC_TABLE_BOTTOM_COLOR = StyleSettingNamed("table-border-bottom-color").box,
        IDC_TD_LEFT_COLOR = StyleSettingNamed("td-border-left-color").box,
        IDC_TD_TOP_COLOR = StyleSettingNamed("td-border-top-color").box,
        IDC_TD_RIGHT_COLOR = StyleSettingNamed("td-border-right-color").box,
        IDC_TD_BOTTOM_COLOR = StyleSettingNamed("td-border-bottom-color").box,
        IDC_NEXT = 1065,
        IDC_SELECT_BACKGROUND = StyleSettingNamed("select-background").box,
        IDC_PICK_SELECT_BACKGROUND = StyleSettingNamed("select-background").picker,
        IDC_PICK_FONT_COLOR = StyleSettingNamed("font-color").picker,
        IDC_PICK_TABLE_LEFT_COLOR = StyleSettingNamed("table-border-left-color").picker,
        IDC_PICK_TABLE_TOP_COLOR = StyleSettingNamed("table-border-top-color").picker,
        IDC_PICK_TABLE_RIGHT_COLOR = StyleSettingNamed("table-border-right-color").picker,
        IDC_PICK_TABLE_BOTTOM_COLOR = StyleSettingNamed("table-border-bottom-color").picker,
        IDC_PICK_TD_LEFT_COLOR = StyleSettingNamed("td-border-left-color").picker,
        IDC_PICK_TD_TOP_COLOR = StyleSettingNamed("td-border-top-color").picker,
        IDC_PICK_TD_RIGHT_COLOR = StyleSettingNamed("td-border-right-color").picker,
        IDC_PICK_TD_BOTTOM_COLOR = StyleSettingNamed("td-border-bottom-color").picker,
        IDC_PICK_TABLE_BACKGROUND = StyleSettingNamed("table-background").picker,
        IDC_PICK_TD_BACKGROUND = StyleSettingNamed("td-background").picker,
        IDC_CANCEL = 1080,
    };
};
