#include "Platform.h"

#include "FileResult.h"
#include "Messages.h"
#include "ProgramName.h"
#include "SaveAsDialog.h"
#include "Strings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

namespace Platform {

namespace {

MessageHook& CurrentMessageHook() {
    static MessageHook hook;
    return hook;
}

QuestionHook& CurrentQuestionHook() {
    static QuestionHook hook;
    return hook;
}

} // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    if (const MessageHook& hook = CurrentMessageHook()) {
        hook(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, ProgramName(), text, QMessageBox::Ok, owner);
    box.exec();
}

void ShowMessage(QWidget* owner, StringId stringId) {
    ShowMessage(owner, LoadString(stringId));
}

bool AskYesNo(QWidget* owner, const QString& text) {
    if (const QuestionHook& hook = CurrentQuestionHook())
        return hook(text);
    QMessageBox box(QMessageBox::Question, ProgramName(), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ShowFileFailure(QWidget* owner, const QString& whatFailed, const FileResult& failure) {
    ShowMessage(owner,
                QStringLiteral("%1\n\n%2\n%3")
                    .arg(whatFailed, QFileInfo(failure.path).absoluteFilePath(), failure.reason));
}

std::optional<QString> AskSaveAsPath(QWidget* owner, const SaveAsOptions& options) {
    QStringList nameFilters = options.nameFilters;
    QString initialName = options.initialName;
    QString listedBy;
    for (;;) {
        SaveAsDialog dialog(owner, nameFilters, options.defaultSuffix, initialName);
        if (!listedBy.isEmpty())
            dialog.selectNameFilter(listedBy);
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
        if (same != nameFilters.cend()) {
            listedBy = *same;
        } else {
            listedBy = pattern;
            nameFilters.prepend(pattern);
        }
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

void SetMessageHook(MessageHook hook) {
    CurrentMessageHook() = std::move(hook);
}

void SetQuestionHook(QuestionHook hook) {
    CurrentQuestionHook() = std::move(hook);
}

} // namespace Platform
