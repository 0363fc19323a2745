#include "PageCommand.h"
#include "PageOpener.h"
#include "ProgramName.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    SetPageProgramIdentity();
    Platform::SetProgramName(argv[0]);
    QByteArrayList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(argv[index]);
    // Speaks the user's language; gives way while the page is opened, which
    // needs an application object of the desktop's kind.
    std::optional<QCoreApplication> application;
    const auto speak = [&] {
        application.emplace(argc, argv);
        InstallTranslations(*application);
    };
    speak();

    const PageCommandIo io{
        [] {
            QFile input;
            return input.open(stdin, QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        },
        [](const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); },
        [](const QString& line) { std::fputs((line + u'\n').toLocal8Bit().constData(), stderr); },
        [&](const QString& page) {
            application.reset();
            QString notOpened = OpenPageInBrowser(argc, argv, page);
            speak();
            return notOpened;
        },
    };
    return RunPageCommand(arguments, io);
}
