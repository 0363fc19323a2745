#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <atomic>
#include <functional>

// What kinetara-page needs from its surroundings, so that tests can stand in.
struct PageCommandIo {
    std::function<QByteArray()> readStandardInput;
    std::function<void(const QString& text)> printOutput;
    std::function<void(const QString& line)> printError; // one line, without its end
    // Opens the written page in the default browser; why it could not (one
    // line), or empty once it was handed on.
    std::function<QString(const QString& pagePath)> openPage;
    // Shows a progress line in place of the last one, empty to clear it; left
    // empty where no one watches (standard error is no terminal).
    std::function<void(const QString& line)> showProgress = {};
    // From here on an interrupt asks the copies to stop; the flag it sets.
    std::function<const std::atomic_bool*()> catchInterrupt = {};
};

enum PageExitStatus { kPageWritten = 0, kPageNotWritten = 1, kUsageError = 2 };

// Sets the name and version that messages, --help and --version give.
void SetPageProgramIdentity();

// Runs kinetara-page with the arguments after its name; the exit status.
int RunPageCommand(const QByteArrayList& arguments, const PageCommandIo& io);
