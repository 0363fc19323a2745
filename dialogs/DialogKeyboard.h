#pragma once

#include <QObject>
#include <optional>

class QAbstractButton;
class QKeyEvent;
class QShortcutEvent;
class QWidget;

// The keys the templates' dialog manager handles itself, as one
// application-wide filter:
// - Return or keypad Enter anywhere on a dialog that names an Enter button
//   presses that button, so no Enter ever ends a page by itself. A dropped-down
//   combo-box list is a window of its own, so Enter there still picks its row.
// - A plain letter works as an access letter while the focus is on a control
//   that takes no text (a push button or a radio button): with the focus on
//   Next, "b" presses Back. Edit boxes, lists and combo boxes keep their letters
//   for typing and type-ahead.
// - An access key (Alt and a letter) clicks its button at once, as the dialog
//   manager does, not 100 ms later as Qt's do: keys typed meanwhile went on to
//   the page first, so Add took the next row's text.
// - A key that closes a dropped-down list belongs to the list alone. The list
//   closes on the key's ShortcutOverride; X11 then sends the press to the
//   closed list, but Wayland sends it to the page, where Enter would press its
//   button, Escape end it and Alt+Down drop the list again.
class DialogKeyboard : public QObject {
    Q_OBJECT

  public:
    // Watches the application's key presses; once is enough.
    static void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A key as its ShortcutOverride first met it, with the popup open then.
    struct KeyStart {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
        const QWidget* popup; // compared, never followed

        bool Is(const QKeyEvent& event) const;
    };

    using QObject::QObject;
    void NoteKeyStart(const QKeyEvent& key);
    bool ClosedAPopup(const QKeyEvent& key);
    static bool PressEnterButton(QWidget& focused, const QKeyEvent& key);
    static bool PressAccessLetter(QWidget& focused, const QKeyEvent& key);
    static bool ClickForAccessKey(QObject& watched, const QShortcutEvent& shortcut);
    static void Click(QAbstractButton& button);

    std::optional<KeyStart> m_keyStart;
};
