#pragma once

#include "Shell.h"
#include "Strings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDrag;
class QWidget;
struct FileResult;

// The few desktop services the pages use, in one place so that each page
// reads like its handlers and tests can stand in for the user.
namespace Platform {

// A warning box with one OK button, captioned with the name the program was
// started as.
void ShowMessage(QWidget* owner, const QString& text);
// The same for a string-table message.
void ShowMessage(QWidget* owner, StringId stringId);

// A question with Yes and No buttons, captioned the same way;
// Escape answers No. True for Yes.
[[nodiscard]] bool AskYesNo(QWidget* owner, const QString& text);

// A message or a question that names items one a line. As many of them as
// leave the box within the screen's available area are named, the rest
// counted; the box's details hold the whole texts of the items named.
struct ListMessage {
    QString text;      // %1: the items named, one a line
    QStringList named; // each item as the box names it (shortened, say)
    QStringList whole; // each item's whole text, in the same order
    int unnamed = 0;   // how many more items there are
    std::function<QString(int count)> countUnnamed; // the line that counts them
};
[[nodiscard]] bool AskYesNo(QWidget* owner, const ListMessage& question);
void ShowMessage(QWidget* owner, const ListMessage& message);

// A failed file operation: what could not be done, then the file's full path
// and the system's reason.
void ShowFileFailure(QWidget* owner, const QString& whatFailed, const FileResult& failure);

struct SaveAsOptions {
    QStringList nameFilters;
    QString defaultSuffix;
    QString initialName;
};
// A Save As dialog that asks nothing before an existing file; the chosen full
// path, or nothing when the user cancels. A name with a wildcard (the initial
// "*.htm" too) lists the files it matches and is never returned.
std::optional<QString> AskSaveAsPath(QWidget* owner, const SaveAsOptions& options);

// An Open dialog for image files, several at once; the chosen full paths in
// the dialog's order, or none when the user cancels.
QStringList AskImageFilePaths(QWidget* owner);

// Runs a drag the program started until it is dropped or given up, as
// QDrag::exec does, and frees it; the action its target took.
Qt::DropAction RunDrag(QDrag* drag, Qt::DropActions actions, Qt::DropAction defaultAction);

// Tests answer message boxes here instead of on screen; an empty hook shows them.
using MessageHook = std::function<void(const QString& text)>;
void SetMessageHook(MessageHook hook);
// The same for questions: the hook gives the answer.
using QuestionHook = std::function<bool(const QString& text)>;
void SetQuestionHook(QuestionHook hook);
// The same for drags: the hook drops the drag where a user would and gives
// the action its target took. A test's own events carry the drag, which no
// platform runs headless or, under Wayland, without the compositor's pointer.
using DragHook = std::function<Qt::DropAction(QDrag& drag)>;
void SetDragHook(DragHook hook);

} // namespace Platform
