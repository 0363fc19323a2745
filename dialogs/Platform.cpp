#include "Platform.h"

#include "FileResult.h"
#include "Messages.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, owner);
    box.exec();
}

void ShowMessage(QWidget* owner, StringId stringId) {
    ShowMessage(owner, LoadString(stringId));
}

bool AskYesNo(QWidget* owner, const QString& text) {
    if (const QuestionHook& hook = CurrentQuestionHook())
        return hook(text);
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ShowFileFailure(QWidget* owner, const QString& whatFailed, const FileResult& failure) {
    ShowMessage(owner, QStringLiteral("%1\n\n%2\n%3")
                           .arg(whatFailed, QFileInfo(failure.path).absoluteFilePath(),
                                FailureReason(failure)));
}

std::optional<QString> AskSaveAsPath(QWidget* owner, const SaveAsOptions& options) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(options.nameFilters);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.selectFile(options.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
