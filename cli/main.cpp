/*
 * Starts kinetara-page from the process. It records the program's identity and name, copies the
 * arguments that follow the program's name, and makes the translated application object. It then
 * wires PageCommandIo to standard input, output and error, the browser opener, an optional
 * progress line and a SIGINT handler, and returns the command's exit status.
 */
#include "PageCommand.h"
#include "PageOpener.h"
#include "ProgramName.h"

#include <QFile>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Set by the signal handler and read by the copies through the pointer catchInterrupt returns;
// being atomic, it may be written from the handler.
std::atomic_bool interrupted = false;

// The first interrupt asks the copies to stop and keep nothing; a second one ends the program.
void OnInterrupt(int) {
    interrupted = true;
}

} // namespace

int main(int argc, char* argv[]) {
    SetPageProgramIdentity();
    Desktop::SetProgramName(argv[0]);
    QByteArrayList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(argv[index]);
    std::optional<QCoreApplication> application;
    SpeakTheUsersLanguage(application, argc, argv);

    // Fields in order: standard input, standard output, standard error, then the browser opener.
    // The opener captures application by reference so that OpenPageInBrowser can replace the
    // object main holds.
    PageCommandIo io{
        [] {
            QFile input;
            return input.open(stdin, QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        },
        [](const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); },
        [](const QString& line) { std::fputs((line + u'\n').toLocal8Bit().constData(), stderr); },
        [&](const QString& page) { return OpenPageInBrowser(application, argc, argv, page); },
    };
    // Progress is shown only when standard error is a terminal: "\r" returns to the line's start
    // and "\033[K" erases the rest of the old line.
    if (::isatty(STDERR_FILENO))
        io.showProgress = [](const QString& line) {
            std::fputs(("\r" + line.toLocal8Bit() + "\033[K").constData(), stderr);
        };
    io.catchInterrupt = [] {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        // SA_RESETHAND restores the default action once the handler has run, which is what lets a
        // second SIGINT end the process.
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, nullptr);
        return &interrupted;
    };
    return RunPageCommand(arguments, io);
}
