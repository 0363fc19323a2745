#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScrollBar>
#include <QtTest>

// Drops the list of a page's combo box. Under Wayland a list opens as a popup
// the compositor places only when a real key or click asked for it; dropped by
// a call, it opens as a window of its own. There Alt+Down goes through the
// compositor's seat (tests/support/wayland-session.sh), held until the list
// shows: the compositor refuses a popup for a key already released.
inline void DropList(QComboBox& combo) {
    QWidget* list = combo.view()->window();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        combo.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        return;
    }
    QTRY_VERIFY(QApplication::activeWindow() == combo.window());
    combo.setFocus();
    const auto xdotool = [](const char* action) {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QLatin1String(action), QStringLiteral("alt+Down")});
    };
    QCOMPARE(xdotool("keydown"), 0);
    const bool shown =
        QTest::qWaitFor([list] { return list->isVisible(); }) && QTest::qWaitForWindowExposed(list);
    QCOMPARE(xdotool("keyup"), 0);
    QVERIFY2(shown, "Alt+Down did not drop the list");
}

// Drops the list and checks that it opens below its box, inside the height the
// template gives box and list together, with as many rows as fit there, and
// that it scrolls exactly when some rows do not fit.
inline void CheckDroppedList(QComboBox& combo, int templateId, int controlId) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    QVERIFY(dialogTemplate);
    int templateHeight = 0;
    for (const ControlTemplate& control : dialogTemplate->controls) {
        if (control.id == controlId)
            templateHeight = DialogUnits(combo.window()->font()).ToPixelsY(control.cy);
    }
    QVERIFY(templateHeight > combo.height());

    DropList(combo);
    if (QTest::currentTestFailed())
        return;
    QWidget* popup = combo.view()->window();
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
