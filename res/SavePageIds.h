#pragma once

#include "DialogTemplate.h"

// Template 133: The save page.
// The one place that numbers its controls; the template, the page and its
// tests all name them from here.
struct SavePageIds {
    enum { IDD = 133 };
    enum ControlId {
        IDC_PATH = 1003,
        IDC_BROWSE = 1005,
        IDC_BACK = 1014,
        IDC_FINISH = 1029,
        IDC_CANCEL = 1054,
        // Kinetara's own, in the free space below the path.
        IDC_WEB_COPIES = 1092,
        IDC_LONGEST_SIDE_LABEL = 1093,
        IDC_LONGEST_SIDE = 1094,
        IDC_WEB_COPIES_NOTE = 1095,
    };
};
