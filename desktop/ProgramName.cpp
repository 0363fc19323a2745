/*
 * Keeps the name taken from argv[0] in one static string, which ProgramName prefers while it is
 * non-empty.
 */
#include "ProgramName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Desktop {

namespace {
QString& StartedAs() {
    static QString name;
    return name;
}
} // namespace

void SetProgramName(const char* argv0) {
    // A null argv0 empties it, so ProgramName falls back to applicationName.
    StartedAs() = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).completeBaseName() : QString();
}

QString ProgramName() {
    return StartedAs().isEmpty() ? QCoreApplication::applicationName() : StartedAs();
}

} // namespace Desktop
