#pragma once

#include "TemplateDialog.h"

#include <QAbstractButton>

// Clicks a button of a page or dialog built from a template.
inline void Press(TemplateDialog* dialog, int id) {
    dialog->ControlAs<QAbstractButton>(id)->click();
}

// A page under test: each test file derives its own helpers from this.
template <typename P> struct PageFixture {
    P page;

    void Press(int id) { ::Press(&page, id); }
    template <typename T> T* Get(int id) const { return page.template ControlAs<T>(id); }
};
