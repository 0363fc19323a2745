/*
 * Shows the program's message boxes, yes/no questions and file dialogs, and runs drags. Before
 * showing anything, each checks a hook held in a function-local static and calls it when one is
 * set. List messages pass through FitOnTheScreen, which drops named items until the wrapped text
 * fits the screen's height, counts the rest and returns the whole texts as details. AskSaveAsPath
 * reopens SaveAsDialog until the chosen name is not a wildcard pattern. Setting a hook replaces
 * the previous one, and an empty one shows boxes again.
 */
#include "Platform.h"

#include "FileResult.h"
#include "Messages.h"
#include "ProgramName.h"
#include "SaveAsDialog.h"
#include "Strings.h"

#include <QApplication>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace Platform {

namespace {

MessageHook& CurrentMessageHook() {
    // Built on first use, so a hook can be set before any box is shown.
    static MessageHook hook;
    return hook;
}

QuestionHook& CurrentQuestionHook() {
    static QuestionHook hook;
    return hook;
}

DragHook& CurrentDragHook() {
    static DragHook hook;
    return hook;
}

} // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    if (const MessageHook& hook = CurrentMessageHook()) {
        hook(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, Desktop::ProgramName(), text, QMessageBox::Ok, owner);
    box.exec();
}

void ShowMessage(QWidget* owner, StringId stringId) {
    ShowMessage(owner, LoadString(stringId));
}

namespace {

QString ListText(const ListMessage& question, const QStringList& items, int named) {
    QStringList lines = items.mid(0, named);
    // Items dropped from the named list are added to those the caller already left out. With 10
    // items, 7 named and 3 unnamed, the line counts 10-7+3 = 6, and countUnnamed is called only
    // when that total is above zero.
    const int unnamed = int(items.size()) - named + question.unnamed;
    if (unnamed > 0)
        lines.append(question.countUnnamed(unnamed));
    return question.text.arg(lines.join(u'\n'));
}

// The text that names as many items as leave the box on the owner's screen,
// and the details with the whole texts, when they say more.
std::pair<QString, QString> FitOnTheScreen(QWidget* owner, const ListMessage& message) {
    // A message box wraps its text at about half the screen's width (at most
    // 500 px, less its icon and margins), and its title, margins, buttons and
    // opened details take some room of their own: what is left is the text's.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    constexpr int kIconAndMargins = 80;
    constexpr int kTitleButtonsAndDetails = 300;
    // The INT_MAX height lets boundingRect measure the whole wrapped text. On a 1920-wide area the
    // wrap width is min(960, 500)-80 = 420 px.
    const QRect wrapped(0, 0, qMin(area.width() / 2, 500) - kIconAndMargins, INT_MAX);
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    int named = int(message.named.size());
    QString text = ListText(message, message.named, named);
    // Each pass names one item fewer and measures again; at zero named items every item is
    // counted, even if the text is still too tall.
    while (named > 0 && metrics.boundingRect(wrapped, Qt::TextWordWrap, text).height() >
                            area.height() - kTitleButtonsAndDetails)
        text = ListText(message, message.named, --named);
    const QString whole = ListText(message, message.whole, int(message.whole.size()));
    // The details stay empty when they would only repeat the text.
    return {text, whole == text ? QString() : whole};
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& details) {
    if (const QuestionHook& hook = CurrentQuestionHook())
        return hook(text);
    QMessageBox box(QMessageBox::Question, Desktop::ProgramName(), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setEscapeButton(QMessageBox::No);
    box.setDetailedText(details);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool AskYesNo(QWidget* owner, const QString& text) {
    return AskYesNo(owner, text, QString());
}

bool AskYesNo(QWidget* owner, const ListMessage& question) {
    const auto [text, details] = FitOnTheScreen(owner, question);
    return AskYesNo(owner, text, details);
}

void ShowMessage(QWidget* owner, const ListMessage& message) {
    const auto [text, details] = FitOnTheScreen(owner, message);
    // The text is fitted before the hook is checked, so a hook sees the same text the box would
    // show.
    if (const MessageHook& hook = CurrentMessageHook()) {
        hook(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, Desktop::ProgramName(), text, QMessageBox::Ok, owner);
    box.setDetailedText(details);
    box.exec();
}

// absoluteFilePath gives the full path even when failure.path is relative.
void ShowFileFailure(QWidget* owner, const QString& whatFailed, const FileResult& failure) {
    ShowMessage(owner, QStringLiteral("%1\n\n%2\n%3")
                           .arg(whatFailed, QFileInfo(failure.path).absoluteFilePath(),
                                FailureReason(failure)));
}

std::optional<QString> AskSaveAsPath(QWidget* owner, const SaveAsOptions& options) {
    QStringList nameFilters = options.nameFilters;
    QString initialName = options.initialName;
    QString listedBy;
    for (;;) {
        SaveAsDialog dialog(owner, nameFilters, options.defaultSuffix, initialName);
        if (!listedBy.isEmpty())
            dialog.selectNameFilter(listedBy);
        // A cancel and an accepted dialog with no selection both end the loop with no path.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QFileInfo chosen(dialog.selectedFiles().constFirst());
        const QString pattern = chosen.fileName();
        if (!SaveAsDialog::IsPattern(pattern))
            return chosen.filePath();
        // A desktop's dialog took the pattern for a name: ask again in that
        // folder, listed by the pattern (by its own filter entry, if any).
        const auto same =
            std::find_if(nameFilters.cbegin(), nameFilters.cend(), [&](const QString& filter) {
                return SaveAsDialog::FilterPatterns(filter) == QStringList{pattern};
            });
        // A bare pattern added on an earlier pass is found here again, since FilterPatterns of a
        // filter with no parentheses is its own words. So the list grows by at most one entry for
        // each new pattern.
        if (same != nameFilters.cend()) {
            listedBy = *same;
        } else {
            listedBy = pattern;
            nameFilters.prepend(pattern);
        }
        // The next dialog opens with the pattern's full path, in the folder just chosen.
        initialName = chosen.filePath();
    }
}

QStringList AskImageFilePaths(QWidget* owner) {
    QFileDialog dialog(owner, MessageText(Message::AddImageFilesCaption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(
        {MessageText(Message::ImageFilesFilter), MessageText(Message::AllFilesFilter)});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

Qt::DropAction RunDrag(QDrag* drag, Qt::DropActions actions, Qt::DropAction defaultAction) {
    if (const DragHook& hook = CurrentDragHook()) {
        const Qt::DropAction taken = hook(*drag);
        // Freed as exec would free it, so the caller never frees the drag on either path;
        // deleteLater waits for the event loop.
        drag->deleteLater();
        return taken;
    }
    // Qt frees the drag once it ends.
    return drag->exec(actions, defaultAction);
}

void SetMessageHook(MessageHook hook) {
    CurrentMessageHook() = std::move(hook);
}

void SetQuestionHook(QuestionHook hook) {
    CurrentQuestionHook() = std::move(hook);
}

void SetDragHook(DragHook hook) {
    CurrentDragHook() = std::move(hook);
}

} // namespace Platform
