#include "TemplateDialog.h"

#include "DialogBuilder.h"
#include "DialogKeyboard.h"
#include "DialogTemplate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QWindow>

TemplateDialog::TemplateDialog(int templateId, QWidget* parent) : QDialog(parent) {
    DialogKeyboard::Install();
    if (const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId))
        m_controls = BuildDialog(*this, *dialogTemplate);
    ConnectClicked(IDOK, [this] { accept(); });
    ConnectClicked(IDCANCEL, [this] { reject(); });
}

QAbstractButton* TemplateDialog::EnterButton() const {
    return m_enterButtonId ? ControlAs<QAbstractButton>(m_enterButtonId) : nullptr;
}

void TemplateDialog::done(int result) {
    for (QMenu* menu : findChildren<QMenu*>()) {
        if (menu->isVisible())
            menu->close();
    }
    QDialog::done(result);
}

void TemplateDialog::setVisible(bool visible) {
    // Under Wayland a program cannot place its windows: the compositor does.
    const bool placeable = !QGuiApplication::platformName().startsWith(u"wayland");
    // A window the program placed itself keeps its place.
    if (visible && isHidden() && placeable && !testAttribute(Qt::WA_Moved))
        Centre(); // before Qt's own placement, which guesses at a frame it has not seen
    else if (!visible)
        m_centredFrame.reset();
    QDialog::setVisible(visible);
}

bool TemplateDialog::event(QEvent* event) {
    // A window manager has framed the window by the time it is first painted
    // or activated: centre it again with its real frame, once.
    const bool result = QDialog::event(event);
    if (m_centredFrame &&
        (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) &&
        windowHandle() && windowHandle()->frameMargins() != *m_centredFrame)
        Centre();
    return result;
}

QRect TemplateDialog::PlacementArea() const {
    QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (!m_centreOnScreen && owner && owner != this && owner->isVisible())
        return owner->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return (screen ? screen : this->screen())->availableGeometry();
}

void TemplateDialog::Centre() {
    const bool frameKnown = m_centredFrame.has_value();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect area = PlacementArea();
    QRect framed(QPoint(), size().grownBy(frame));
    framed.moveCenter(area.center());
    // Whatever the owner, the window stays on its screen's available area,
    // its top left corner first.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect available = screen ? screen->availableGeometry() : area;
    framed.moveRight(qMin(framed.right(), available.right()));
    framed.moveBottom(qMin(framed.bottom(), available.bottom()));
    framed.moveLeft(qMax(framed.left(), available.left()));
    framed.moveTop(qMax(framed.top(), available.top()));
    // The window's own position, which every window manager takes as given:
    // Qt's frame positions depend on the gravity the window was mapped with.
    setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), size()));
    // The first placement waits for the real frame; the second is the last.
    m_centredFrame = frameKnown ? std::nullopt : std::optional<QMargins>(frame);
}

void TemplateDialog::ConnectClicked(int id, std::function<void()> handler) {
    if (auto* button = ControlAs<QAbstractButton>(id))
        connect(button, &QAbstractButton::clicked, this, std::move(handler));
}
