#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <functional>

// What kinetara-page needs from its surroundings, so that tests can stand in.
struct PageCommandIo {
    std::function<QByteArray()> readStandardInput;
    std::function<void(const QString& text)> printOutput;
    std::function<void(const QString& line)> printError; // one line, without its end
    // Opens the written page in the default browser; why it could not (one
    // line), or empty once it was handed on.
    std::function<QString(const QString& pagePath)> openPage;
};

enum PageExitStatus { kPageWritten = 0, kPageNotWritten = 1, kUsageError = 2 };

// Sets the name and version that messages, --help and --version give.
void SetPageProgramIdentity();

// Runs kinetara-page with the arguments after its name; the exit status.
int RunPageCommand(const QByteArrayList& arguments, const PageCommandIo& io);
