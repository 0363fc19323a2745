#include "Shell.h"

#include "Messages.h"
#include "ProgramName.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Platform {

bool OpenInShell(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString MissingDisplayReason(const QProcessEnvironment& environment) {
    // A platform chosen by hand (offscreen, vnc, ...) knows what it needs.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return {};
    return MessageText(Message::NoDisplay).arg(ProgramName());
}

} // namespace Platform
