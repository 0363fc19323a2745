#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Images.h"
#include "ProgramName.h"
#include "Translations.h"
#include "WizardApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <optional>

namespace {
WizardApp theApp;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

int main(int argc, char* argv[]) {
    SetApplicationIdentity();
    Desktop::SetProgramName(argv[0]);
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));

    // Lives until the application has connected: the check's own connection
    // keeps an X server from resetting between the two.
    std::optional<Desktop::DisplayCheck> display;
    {
        // The command line is answered in the user's language before any
        // window can open, so with an application object of its own.
        QCoreApplication commandLine(argc, argv);
        InstallTranslations(commandLine);
        const CommandLineAnswer answer = ReadCommandLine(arguments);
        if (!answer.runWizard) {
            Print(stdout, answer.output);
            if (!answer.error.isEmpty())
                Print(stderr, answer.error + u'\n');
            return answer.exitStatus;
        }
        // Qt would abort with advice to reinstall; say what is really missing.
        display.emplace(answer.display);
        if (!display->Unreachable().isEmpty()) {
            Print(stderr,
                  QStringLiteral("%1: %2\n").arg(Desktop::ProgramName(), display->Unreachable()));
            return 1;
        }
    }

    QApplication application(argc, argv);
    display.reset();
    InstallTranslations(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("kinetara"));
    // Installed, the theme has the icon at every size; in a build tree, icon 144.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("kinetara"), QIcon(ImageResourcePath(IDI_MAINFRAME))));
    theApp.Run();
    return 0;
}
