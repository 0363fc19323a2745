#pragma once

#include "DialogTemplate.h"

#include <QDialog>
#include <QHash>
#include <QMargins>
#include <optional>

class QAbstractButton;

// A modal dialog built from a dialog template: its caption, size and controls
// in template order (which is the tab order), each control findable by id.
class TemplateDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TemplateDialog(int templateId, QWidget* parent = nullptr);

    QWidget* Control(int id) const { return m_controls.value(id); }
    template <typename T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }

    // The button that Enter presses wherever the focus is on this dialog
    // (0: Enter keeps its usual meaning). Returns nullptr when there is none.
    QAbstractButton* EnterButton() const;

    // Ends the dialog and the menus it has open, so that none of their
    // commands runs for a dialog that is gone (a close request from the
    // window manager arrives while a menu is open).
    void done(int result) override;

    // Opens centred, its frame included, over its owner (the parent, else
    // the window it was opened from), or on the screen's available area;
    // unless it was moved before.
    void setVisible(bool visible) override;

  protected:
    // A page of its own opens centred on the screen, whatever window is active.
    void CentreOnScreen() { m_centreOnScreen = true; }
    bool event(QEvent* event) override;
    void SetEnterButton(int id) { m_enterButtonId = id; }
    // Calls handler when the button with this id is clicked.
    template <typename Handler> void OnClicked(int id, Handler handler);

  private:
    void ConnectClicked(int id, std::function<void()> handler);
    QRect PlacementArea() const;
    void Centre();

    int m_enterButtonId = 0;
    bool m_centreOnScreen = false;
    // The frame the window was centred with, while the window manager may
    // still tell its real size.
    std::optional<QMargins> m_centredFrame;
    QHash<int, QWidget*> m_controls;
};

template <typename Handler> void TemplateDialog::OnClicked(int id, Handler handler) {
    ConnectClicked(id, std::function<void()>(handler));
}
