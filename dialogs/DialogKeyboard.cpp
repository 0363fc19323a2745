/*
 * Filters every key and shortcut event in the application to give template dialogs their own
 * keyboard handling. A ShortcutOverride records the key, its modifiers, its timestamp and the
 * popup open at that moment in m_keyStart. The KeyPress that follows is compared with that record,
 * so a press whose override closed a popup is swallowed. Any other press tries the dialog's Enter
 * button and then the access letters. A Shortcut event sent to a button clicks it at once.
 */
#include "DialogKeyboard.h"

#include "TemplateDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRadioButton>
#include <QShortcutEvent>

void DialogKeyboard::Install() {
    // The static makes a second call a no-op, so only one filter is ever installed; parenting it
    // to qApp keeps it alive as long as the application.
    static DialogKeyboard* keyboard = nullptr;
    if (keyboard)
        return;
    keyboard = new DialogKeyboard(qApp);
    qApp->installEventFilter(keyboard);
}

bool DialogKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        NoteKeyStart(*static_cast<QKeyEvent*>(event));
        return false;
    }
    if (event->type() == QEvent::Shortcut)
        return ClickForAccessKey(*watched, *static_cast<QShortcutEvent*>(event));
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Checked before the widget test, so a swallowed press never reaches the Enter or letter
    // handling, whatever object it was sent to.
    if (ClosedAPopup(key))
        return true;
    if (!watched->isWidgetType())
        return false;
    auto& focused = *static_cast<QWidget*>(watched);
    // A Return or Enter press that finds no enabled Enter button falls through to the letter
    // check, which rejects it because its text is not a letter or digit.
    return PressEnterButton(focused, key) || PressAccessLetter(focused, key);
}

bool DialogKeyboard::KeyStart::Is(const QKeyEvent& event) const {
    // The timestamp ties a press to its own override, so a later press of the same key with
    // another timestamp is not taken for it.
    return key == event.key() && modifiers == event.modifiers() && timestamp == event.timestamp();
}

void DialogKeyboard::NoteKeyStart(const QKeyEvent& key) {
    // The override goes on to the focus widget's parents; the first one counts.
    if (m_keyStart && m_keyStart->Is(key))
        return;
    m_keyStart =
        KeyStart{key.key(), key.modifiers(), key.timestamp(), QApplication::activePopupWidget()};
}

bool DialogKeyboard::ClosedAPopup(const QKeyEvent& key) {
    // Every key press clears the record, matched or not, so a stale override can never apply to a
    // later key.
    const std::optional<KeyStart> start = std::exchange(m_keyStart, std::nullopt);
    // Escape on a dropped list is one case: the override saw the list as the popup, and by the
    // press no popup is active.
    return start && start->Is(key) && start->popup &&
           QApplication::activePopupWidget() != start->popup;
}

bool DialogKeyboard::PressEnterButton(QWidget& focused, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // A dropped combo list is a window of its own, so the cast fails there and the press goes on
    // to the list.
    const auto* dialog = qobject_cast<TemplateDialog*>(focused.window());
    QAbstractButton* button = dialog ? dialog->EnterButton() : nullptr;
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool DialogKeyboard::PressAccessLetter(QWidget& focused, const QKeyEvent& key) {
    // Shift and the keypad are allowed so that capitals and keypad digits count. Any other
    // modifier, an empty text or a first character that is not a letter or digit leaves the key to
    // the widget. So does a focus that is not on a button.
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier) || key.text().isEmpty() ||
        !key.text().at(0).isLetterOrNumber() || !qobject_cast<QAbstractButton*>(&focused))
        return false;
    auto* dialog = qobject_cast<TemplateDialog*>(focused.window());
    if (!dialog)
        return false;

    // The press is rebuilt as Alt with the same key so that it compares equal to what mnemonic()
    // makes of a button text: "&Back" gives Alt+B, which a plain "b" matches.
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    // The first visible, enabled match in findChildren order wins; a later button with the same
    // mnemonic is never reached by a letter.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() ||
            QKeySequence::mnemonic(button->text()) != pressed)
            continue;
        Click(*button);
        return true;
    }
    return false;
}

bool DialogKeyboard::ClickForAccessKey(QObject& watched, const QShortcutEvent& shortcut) {
    // A button is sent only its own shortcut; an ambiguous one moves the focus.
    auto* button = qobject_cast<QAbstractButton*>(&watched);
    if (!button || shortcut.isAmbiguous() || !button->isEnabled())
        return false;
    Click(*button);
    return true;
}

void DialogKeyboard::Click(QAbstractButton& button) {
    // A radio button also takes the focus, so the focus ends on the option the key chose.
    if (qobject_cast<QRadioButton*>(&button))
        button.setFocus(Qt::ShortcutFocusReason);
    button.click();
}
