#include "PageCommand.h"
#include "PageOpener.h"
#include "ProgramName.h"

#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    SetPageProgramIdentity();
    Desktop::SetProgramName(argv[0]);
    QByteArrayList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(argv[index]);
    std::optional<QCoreApplication> application;
    SpeakTheUsersLanguage(application, argc, argv);

    const PageCommandIo io{
        [] {
            QFile input;
            return input.open(stdin, QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        },
        [](const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); },
        [](const QString& line) { std::fputs((line + u'\n').toLocal8Bit().constData(), stderr); },
        [&](const QString& page) { return OpenPageInBrowser(application, argc, argv, page); },
    };
    return RunPageCommand(arguments, io);
}
