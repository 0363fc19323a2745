#pragma once

#include <QApplication>
#include <QWidget>

// Whether Qt has made this window the active one and given it the keyboard
// focus. Wait for it with QTRY_VERIFY: a compositor grants activation in its
// own time, Qt's qWaitForWindowActive falls back to mere exposure on Wayland,
// and QWidget::isActiveWindow answers from the compositor before Qt has acted
// on it.
inline bool IsActiveWindow(const QWidget& window) {
    return QApplication::activeWindow() == &window;
}
