#pragma once

#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Qt 6.4's Wayland client aborts now and then when a window goes while its
// frame thread takes the compositor's answer to the window's last frame: both
// threads destroy the frame callback ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"; mended in later Qt). A test that lets a shown
// window go waits for that answer first. Qt delivers an update request the
// window asks for only once the answer is in, and nothing paints in between.
inline void AwaitLastFrame(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    struct UpdateSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || event->type() == QEvent::UpdateRequest;
            return false;
        }
    } update;
    handle->installEventFilter(&update);
    handle->requestUpdate();
    const bool answered = QTest::qWaitFor([&update] { return update.seen; });
    handle->removeEventFilter(&update);
    QVERIFY2(answered, "the compositor did not answer the window's last frame");
}
