#include "WindowMenu.h"

#include "Messages.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QWindow>

WindowMenu::WindowMenu(QWidget* page) : QMenu(page), m_page(page) {
    AppendCommand(SC_CLOSE, MessageText(Message::CloseCommand));
    page->installEventFilter(this);
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), page);
    connect(shortcut, &QShortcut::activated, this, [this] {
        Open(m_page->mapToGlobal(QPoint(0, 0)), true);
        m_altHeld = true;
    });
}

void WindowMenu::AppendCommand(unsigned commandId, const QString& text) {
    QAction* action = addAction(text);
    connect(action, &QAction::triggered, this,
            [this, commandId] { emit CommandChosen(commandId); });
}

void WindowMenu::Open(const QPoint& at, bool fromKeyboard) {
    m_fromKeyboard = fromKeyboard;
    popup(at);
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    // Only the page's own background: controls keep their own context menus.
    if (watched == m_page && event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        Open(request->globalPos(), request->reason() != QContextMenuEvent::Mouse);
        return true;
    }
    return false;
}

void WindowMenu::showEvent(QShowEvent* event) {
    QMenu::showEvent(event);
    // A Wayland compositor grants a popup's grab only for the serial of the
    // latest input event, and weston counts a key's release too; Qt 6.4 asks
    // with the serial of the press, which the releases of Alt+Space outdate
    // as soon as the compositor is quicker than the program, and the menu
    // closes as it opens. Without a grab the keyboard stays with the page,
    // whose keys Qt gives to the open menu all the same. A click's serial
    // stays valid until the next press, so the right-click's menu keeps it.
    QWindow* window = windowHandle();
    if (window && QGuiApplication::platformName().startsWith(u"wayland")) {
        const Qt::WindowType type = m_fromKeyboard ? Qt::ToolTip : Qt::Popup;
        window->setFlags((window->flags() & ~Qt::WindowType_Mask) | type);
    }
}

void WindowMenu::hideEvent(QHideEvent* event) {
    m_altHeld = false;
    QMenu::hideEvent(event);
}

void WindowMenu::keyPressEvent(QKeyEvent* event) {
    // QMenu closes on an Alt press. With accessibility on, Qt hands each key to
    // the screen reader's bus first and to the program once the bus answers,
    // so the press of the Alt that opened the menu may arrive after it.
    if (event->key() == Qt::Key_Alt && m_altHeld) {
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void WindowMenu::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        m_altHeld = false;
    QMenu::keyReleaseEvent(event);
}
