#include "PageOpener.h"

#include "DisplayCheck.h"
#include "Messages.h"
#include "Shell.h"
#include "Translations.h"

#include <QFileInfo>
#include <QGuiApplication>

void SpeakTheUsersLanguage(std::optional<QCoreApplication>& application, int& argc, char** argv) {
    application.emplace(argc, argv);
    InstallTranslations(*application);
}

QString OpenPageInBrowser(std::optional<QCoreApplication>& application, int& argc, char** argv,
                          const QString& pagePath) {
    // Qt would abort with advice to reinstall, after the page was written. The
    // check words its finding while the translations are in place, and keeps
    // its connection until the desktop's application has one of its own.
    const Desktop::DisplayCheck display;
    if (!display.Unreachable().isEmpty())
        return display.Unreachable();
    application.reset();
    QString notOpened;
    {
        QGuiApplication desktop(argc, argv);
        InstallTranslations(desktop);
        if (!Desktop::OpenInShell(pagePath))
            notOpened =
                MessageText(Message::PageNotOpened).arg(QFileInfo(pagePath).absoluteFilePath());
    }
    SpeakTheUsersLanguage(application, argc, argv);
    return notOpened;
}
