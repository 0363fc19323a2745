#include "PageOpener.h"

#include "DisplayCheck.h"
#include "Messages.h"
#include "Shell.h"

#include <QFileInfo>
#include <QGuiApplication>

QString OpenPageInBrowser(int& argc, char** argv, const QString& pagePath) {
    // Qt would abort with advice to reinstall, after the page was written.
    const Platform::DisplayCheck display;
    if (!display.Unreachable().isEmpty())
        return display.Unreachable();
    const QGuiApplication application(argc, argv);
    if (Platform::OpenInShell(pagePath))
        return {};
    return MessageText(Message::PageNotOpened).arg(QFileInfo(pagePath).absoluteFilePath());
}
