#include "FrameCallbacks.h"

#include <QCoreApplication>
#include <QThread>
#include <QVersionNumber>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>

namespace Desktop {
namespace {

// libwayland's own function of that name, past the program's stand-in below.
void* LibrarySymbol(const char* name) {
    static void* const library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* symbol = library ? dlsym(library, name) : nullptr;
    if (!symbol) {
        std::fprintf(stderr, "libwayland-client.so.0 has no %s\n", name);
        std::abort();
    }
    return symbol;
}

// Looked up at the first call: only a process already using libwayland makes one.
int LibraryAddListener(wl_proxy* proxy, WaylandListener implementation, void* data) {
    static const auto call = reinterpret_cast<int (*)(wl_proxy*, WaylandListener, void*)>(
        LibrarySymbol("wl_proxy_add_listener"));
    return call(proxy, implementation, data);
}

void LibraryDestroy(wl_proxy* proxy) {
    static const auto call =
        reinterpret_cast<void (*)(wl_proxy*)>(LibrarySymbol("wl_proxy_destroy"));
    call(proxy);
}

// Qt's Wayland client is loaded with its platform plugin, before it adds any
// listener: at the first one, a process without it is not showing windows on
// Wayland through Qt, and never will.
WaylandListener ProgramFaultyFrameListener() {
    const std::optional<LoadedWaylandClient> client = FindWaylandClient();
    return client && RacesOnFrameCallbacks(client->fileName) ? client->frameListener : nullptr;
}

} // namespace

bool RacesOnFrameCallbacks(std::string_view waylandClientFileName) {
    constexpr std::string_view prefix = "libQt6WaylandClient.so.";
    if (waylandClientFileName.substr(0, prefix.size()) != prefix)
        return false;
    const QString text = QString::fromUtf8(waylandClientFileName.substr(prefix.size()).data(),
                                           qsizetype(waylandClientFileName.size() - prefix.size()));
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &end);
    if (end != text.size() || version.segmentCount() != 3)
        return false;
    return version < QVersionNumber(6, 4, 3);
}

std::optional<LoadedWaylandClient> FindWaylandClient() {
    void* library = dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    LoadedWaylandClient client;
    // Its real file carries the full version; the name it was loaded by, only the major one.
    link_map* map = nullptr;
    char path[PATH_MAX];
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && realpath(map->l_name, path)) {
        client.fileName = path;
        client.fileName.erase(0, client.fileName.rfind('/') + 1);
    }
    client.frameListener = static_cast<WaylandListener>(
        dlsym(library, "_ZN15QtWaylandClient14QWaylandWindow16callbackListenerE"));
    dlclose(library); // only undoes the count dlopen added; Qt keeps it loaded
    return client;
}

FrameCallbackRelay& FrameCallbackRelay::Program() {
    // Never destroyed: Qt's threads may still answer frames while the program exits.
    static auto* const relay =
        new FrameCallbackRelay({LibraryAddListener, LibraryDestroy, ProgramFaultyFrameListener});
    return *relay;
}

int FrameCallbackRelay::AddListener(wl_proxy* proxy, WaylandListener implementation, void* data) {
    std::call_once(m_decided, [this] { m_frameListener = m_calls.faultyFrameListener(); });
    const WaylandListener frameListener = m_frameListener;
    if (!frameListener || implementation != frameListener)
        return m_calls.addListener(proxy, implementation, data);
    std::optional<Registration> earlier;
    {
        const std::lock_guard lock(m_mutex);
        Registration& registration = m_registrations[proxy];
        if (registration.done)
            earlier = registration;
        registration = {reinterpret_cast<Done>(implementation[0]), data, ++m_registered};
    }
    static void (*relayListener[])() = {reinterpret_cast<void (*)()>(&Answer)};
    const int result = m_calls.addListener(proxy, relayListener, this);
    if (result != 0) {
        // libwayland keeps the listener the proxy had.
        const std::lock_guard lock(m_mutex);
        if (earlier)
            m_registrations[proxy] = *earlier;
        else
            m_registrations.erase(proxy);
    }
    return result;
}

void FrameCallbackRelay::Destroy(wl_proxy* proxy) {
    // Before the first frame callback there is nothing to forget.
    if (m_frameListener.load()) {
        const std::lock_guard lock(m_mutex);
        m_registrations.erase(proxy);
    }
    m_calls.destroy(proxy);
}

void FrameCallbackRelay::Answer(void* relay, wl_proxy* callback, std::uint32_t time) {
    auto& self = *static_cast<FrameCallbackRelay*>(relay);
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(self.m_mutex);
        const auto found = self.m_registrations.find(callback);
        if (found == self.m_registrations.end())
            return; // destroyed as libwayland passed the answer on
        number = found->second.number;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        self.PassOn(callback, number, time);
        return;
    }
    QMetaObject::invokeMethod(
        application, [&self, callback, number, time] { self.PassOn(callback, number, time); },
        Qt::QueuedConnection);
}

void FrameCallbackRelay::PassOn(wl_proxy* callback, std::uint64_t number, std::uint32_t time) {
    Registration registration{};
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_registrations.find(callback);
        // Gone: the window destroyed its callback while the answer waited.
        if (found == m_registrations.end() || found->second.number != number)
            return;
        registration = found->second;
    }
    registration.done(registration.data, callback, time);
}

} // namespace Desktop

// The program's own definitions come before libwayland's, so Qt's calls reach
// the relay, which calls libwayland's.
extern "C" {
int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(), void* data) {
    return Desktop::FrameCallbackRelay::Program().AddListener(proxy, implementation, data);
}

void wl_proxy_destroy(wl_proxy* proxy) {
    Desktop::FrameCallbackRelay::Program().Destroy(proxy);
}
}
