#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QtTest>

// A Wayland client neither places the windows it opens nor learns where they
// went, and a list dropped without real input opens as a window of its own
// that takes the page's keyboard with it. There the real program's paths drop
// the lists by keyboard instead.
#define SKIP_WHERE_THE_COMPOSITOR_PLACES_LISTS()                                                   \
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))                      \
    QSKIP("the compositor places the list")

// Drops the list of a page's combo box and checks that it opens below the box,
// inside the height the template gives box and list together, with as many
// rows as fit there, and that it scrolls exactly when some rows do not fit.
inline void CheckDroppedList(QComboBox& combo, int templateId, int controlId) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    QVERIFY(dialogTemplate);
    int templateHeight = 0;
    for (const ControlTemplate& control : dialogTemplate->controls) {
        if (control.id == controlId)
            templateHeight = DialogUnits(combo.window()->font()).ToPixelsY(control.cy);
    }
    QVERIFY(templateHeight > combo.height());

    combo.showPopup();
    QWidget* popup = combo.view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QRect box(combo.mapToGlobal(QPoint(0, 0)), combo.size());
    const QRect dropped = popup->geometry();
    const int rowHeight = combo.view()->sizeHintForRow(0);
    const bool scrolls = combo.view()->verticalScrollBar()->isVisible();
    combo.hidePopup();

    QVERIFY2(dropped.top() >= box.bottom(), "the list covers its box or what is above it");
    QVERIFY2(dropped.bottom() <= box.top() + templateHeight, "the list runs past its template");
    QCOMPARE(scrolls, combo.count() * rowHeight > dropped.height());
    if (scrolls) {
        // bottom() is the last pixel row inside; another row fits if its last stays inside too.
        QVERIFY2(dropped.bottom() + rowHeight > box.top() + templateHeight - 1,
                 "the list leaves room for another row unused");
    }
}
