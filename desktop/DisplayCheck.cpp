/*
 * Decides, before a desktop application object is made, whether any platform Qt would try can
 * reach a display, and words why not. DisplayCheck works through the platforms in Qt's order. For
 * each, it looks for the plugin's metadata, then tries the display itself: an X connection for
 * xcb, a socket connect for Wayland, and nothing for other platforms. The first platform that
 * works clears the message and, for X, keeps its open connection. Each platform that fails first
 * adds a line, so the message lists the failures in order.
 */
#include "DisplayCheck.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace Desktop {
namespace {

// One display a platform plugin would try, and why it cannot (empty: it can).
struct Attempt {
    QString display;
    QString failure;
    xcb_connection_t* xConnection = nullptr; // the X display's, when it answered
};

QString Variable(const char* name) {
    return qEnvironmentVariable(name);
}

// The platforms Qt tries, first to last, each "name" or "name:arguments".
QStringList PlatformOrder(const DisplayChoice& choice) {
    // An explicit choice wins, then QT_QPA_PLATFORM split on ';' ("wayland;xcb" gives both, in
    // that order). Otherwise Wayland comes first when the session looks like one, and xcb is
    // always last.
    if (!choice.platform.isEmpty())
        return {choice.platform};
    if (const QString chosen = Variable("QT_QPA_PLATFORM"); !chosen.isEmpty())
        return chosen.split(u';', Qt::SkipEmptyParts);
    QStringList order;
    if (!Variable("WAYLAND_DISPLAY").isEmpty() || Variable("XDG_SESSION_TYPE") == u"wayland")
        order.append(QStringLiteral("wayland"));
    order.append(QStringLiteral("xcb"));
    return order;
}

// Whether a platform plugin answers to this name, found where Qt looks.
bool HasPlatformPlugin(const QString& name) {
    // QT_QPA_PLATFORM_PLUGIN_PATH is searched before each library path's platforms folder. Every
    // file there is checked, and key names compare without regard to case.
    QStringList folders;
    if (const QString folder = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !folder.isEmpty())
        folders.append(folder);
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Reads the plugin's metadata without loading it.
            const QJsonArray keys = QPluginLoader(file.absoluteFilePath())
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto& key : keys)
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

// libxcb writes the server's refusal on standard error and reports it as a
// plain connection error: catching that text is what tells a refusal from a
// server that is not there, and keeps it off the user's terminal.
class StandardErrorCatcher {
  public:
    // Flushes stderr first so that text already buffered is not caught. If the pipe or a dup
    // fails, stderr is left as it was, or put back, and nothing is caught.
    StandardErrorCatcher() {
        std::fflush(stderr);
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
            m_saved = ::dup(STDERR_FILENO);
            if (m_saved < 0 || ::dup2(m_pipe[1], STDERR_FILENO) < 0)
                Restore();
        }
    }
    ~StandardErrorCatcher() { Restore(); }
    StandardErrorCatcher(const StandardErrorCatcher&) = delete;
    StandardErrorCatcher& operator=(const StandardErrorCatcher&) = delete;

    // Whether anything was written since the catcher was made.
    bool CaughtAnything() {
        // Restores stderr and closes the write end first. The read end is non-blocking, so an
        // empty pipe makes read fail at once rather than wait; a single byte is enough.
        Restore();
        char byte = 0;
        return m_pipe[0] >= 0 && ::read(m_pipe[0], &byte, 1) == 1;
    }

  private:
    void Restore() {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        if (m_pipe[1] >= 0) {
            ::close(m_pipe[1]);
            m_pipe[1] = -1;
        }
    }

    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

Attempt TryX11(const QString& chosenDisplay) {
    // An explicit display wins over DISPLAY; with neither, the attempt is reported under the name
    // X11.
    const QString display = chosenDisplay.isEmpty() ? Variable("DISPLAY") : chosenDisplay;
    if (display.isEmpty())
        return {QStringLiteral("X11"), MessageText(Message::XDisplayUnset)};
    int error = 0;
    bool serverSaidWhy = false;
    {
        // The catcher lives only around the connect, so stderr is back in place before any message
        // is made.
        StandardErrorCatcher catcher;
        xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        error = xcb_connection_has_error(connection);
        // On success the open connection is handed to the caller, which keeps it.
        if (error == 0)
            return {display, {}, connection};
        // A failed connect still returns a connection object, and it has to be disconnected.
        xcb_disconnect(connection);
        serverSaidWhy = catcher.CaughtAnything();
    }
    // Parse and screen errors have their own messages. Any other error is a refusal if libxcb
    // wrote anything, and otherwise a server that does not answer.
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return {display, MessageText(Message::XDisplayNameInvalid)};
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return {display, MessageText(Message::XScreenMissing)};
    default:
        return {display, MessageText(serverSaidWhy ? Message::XServerRefused
                                                   : Message::XServerNotAnswering)};
    }
}

QString WaylandDisplay() {
    const QString display = Variable("WAYLAND_DISPLAY");
    return display.isEmpty() ? QStringLiteral("wayland-0") : display;
}

// A plain connect to the compositor's socket, found as libwayland finds it.
Attempt TryWayland() {
    // A set WAYLAND_SOCKET counts as success without any connect being tried.
    if (!Variable("WAYLAND_SOCKET").isEmpty())
        return {QStringLiteral("WAYLAND_SOCKET"), {}}; // handed an open connection
    const QString display = WaylandDisplay();
    QString socketPath = display;
    // A relative name is joined to XDG_RUNTIME_DIR, so "wayland-0" becomes that folder plus
    // "/wayland-0"; an absolute name is used as is.
    if (!display.startsWith(u'/')) {
        const QString runtimeDir = Variable("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return {display, MessageText(Message::WaylandRuntimeDirUnset)};
        socketPath = runtimeDir + u'/' + display;
    }
    const auto notAnswering = [&](int error) -> Attempt {
        return {display, MessageText(Message::WaylandNotAnswering)
                             .arg(socketPath, QString::fromLocal8Bit(std::strerror(error)))};
    };
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-filled address must keep a terminating zero in sun_path, so a path that would fill
    // it is reported as ENAMETOOLONG.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return notAnswering(ENAMETOOLONG);
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return notAnswering(errno);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // errno is taken before close can change it. The socket is closed either way, because only
    // whether the compositor answered matters.
    const int reason = errno;
    ::close(socket);
    if (!connected)
        return notAnswering(reason);
    return {display, {}};
}

Attempt TryPlatform(const QString& platform, const DisplayChoice& choice) {
    // The part before any ':' names the plugin, and any name starting with "wayland" counts as
    // Wayland.
    const QString name = platform.section(u':', 0, 0);
    const bool isWayland = name.startsWith(QStringLiteral("wayland"));
    if (!HasPlatformPlugin(name))
        return {isWayland ? WaylandDisplay() : name,
                MessageText(Message::PlatformPluginMissing).arg(name)};
    if (name == u"xcb")
        return TryX11(choice.xDisplay);
    if (isWayland)
        return TryWayland();
    return {name, {}}; // offscreen, vnc and the rest need no display to be reached
}

} // namespace

void DisplayCheck::XCloser::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

DisplayCheck::DisplayCheck(const DisplayChoice& choice) {
    // With no choice made and none of the environment variables that point at a display, nothing
    // is tried and one message says so.
    if (choice.platform.isEmpty() && choice.xDisplay.isEmpty() &&
        Variable("QT_QPA_PLATFORM").isEmpty() && Variable("DISPLAY").isEmpty() &&
        Variable("WAYLAND_DISPLAY").isEmpty() && Variable("XDG_SESSION_TYPE") != u"wayland") {
        m_unreachable = MessageText(Message::NoDisplayFound);
        return;
    }
    for (const QString& platform : PlatformOrder(choice)) {
        const Attempt attempt = TryPlatform(platform, choice);
        if (attempt.failure.isEmpty()) {
            m_unreachable.clear();
            // The check takes ownership of the X connection, if any; a Wayland or other success
            // leaves it null.
            m_xConnection.reset(attempt.xConnection);
            return;
        }
        // The first failure uses WindowNotOpened and later ones WindowNotOpenedEither, each
        // appended in order.
        m_unreachable += MessageText(m_unreachable.isEmpty() ? Message::WindowNotOpened
                                                             : Message::WindowNotOpenedEither)
                             .arg(attempt.display, attempt.failure);
    }
}

} // namespace Desktop
