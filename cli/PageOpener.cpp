#include "PageOpener.h"

#include "Shell.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <cstdio>

bool OpenPageInBrowser(int& argc, char** argv, const QString& pagePath) {
    // Qt would abort with advice to reinstall; say what is really missing.
    if (const QString reason =
            Platform::MissingDisplayReason(QProcessEnvironment::systemEnvironment());
        !reason.isEmpty()) {
        std::fputs((reason + u'\n').toLocal8Bit().constData(), stderr);
        return false;
    }
    const QGuiApplication application(argc, argv);
    return Platform::OpenInShell(pagePath);
}
