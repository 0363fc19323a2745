#include "FrameCallbacks.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThread>
#include <QVersionNumber>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <optional>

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
int LibraryAddListener(wl_proxy* proxy, void (**implementation)(), void* data) {
    static const auto call = reinterpret_cast<int (*)(wl_proxy*, void (**)(), void*)>(
        LibrarySymbol("wl_proxy_add_listener"));
    return call(proxy, implementation, data);
}

void LibraryDestroy(wl_proxy* proxy) {
    static const auto call =
        reinterpret_cast<void (*)(wl_proxy*)>(LibrarySymbol("wl_proxy_destroy"));
    call(proxy);
}

const char* LibraryInterfaceName(wl_proxy* proxy) {
    static const auto call =
        reinterpret_cast<const char* (*)(wl_proxy*)>(LibrarySymbol("wl_proxy_get_class"));
    return call(proxy);
}

} // namespace

void SerializeFrameCallbacks() {
    if (QLibraryInfo::version() < QVersionNumber(6, 5))
        FrameCallbackRelay::Program().Enable();
}

FrameCallbackRelay& FrameCallbackRelay::Program() {
    // Never destroyed: Qt's threads may still answer frames while the program exits.
    static auto* const relay =
        new FrameCallbackRelay({LibraryAddListener, LibraryDestroy, LibraryInterfaceName});
    return *relay;
}

int FrameCallbackRelay::AddListener(wl_proxy* proxy, void (**implementation)(), void* data) {
    if (!m_enabled || std::strcmp(m_calls.interfaceName(proxy), "wl_callback") != 0)
        return m_calls.addListener(proxy, implementation, data);
    std::optional<Listener> earlier;
    {
        const std::lock_guard lock(m_mutex);
        Listener& listener = m_listeners[proxy];
        if (listener.done)
            earlier = listener;
        listener = {reinterpret_cast<Done>(implementation[0]), data, ++m_registrations};
    }
    static void (*relayListener[])() = {reinterpret_cast<void (*)()>(&Answer)};
    const int result = m_calls.addListener(proxy, relayListener, this);
    if (result != 0) {
        // libwayland keeps the listener the proxy had.
        const std::lock_guard lock(m_mutex);
        if (earlier)
            m_listeners[proxy] = *earlier;
        else
            m_listeners.erase(proxy);
    }
    return result;
}

void FrameCallbackRelay::Destroy(wl_proxy* proxy) {
    {
        const std::lock_guard lock(m_mutex);
        m_listeners.erase(proxy);
    }
    m_calls.destroy(proxy);
}

void FrameCallbackRelay::Answer(void* relay, wl_proxy* callback, std::uint32_t time) {
    auto& self = *static_cast<FrameCallbackRelay*>(relay);
    std::uint64_t registration = 0;
    {
        const std::lock_guard lock(self.m_mutex);
        const auto found = self.m_listeners.find(callback);
        if (found == self.m_listeners.end())
            return; // destroyed as libwayland passed the answer on
        registration = found->second.registration;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        self.PassOn(callback, registration, time);
        return;
    }
    QMetaObject::invokeMethod(
        application,
        [&self, callback, registration, time] { self.PassOn(callback, registration, time); },
        Qt::QueuedConnection);
}

void FrameCallbackRelay::PassOn(wl_proxy* callback, std::uint64_t registration,
                                std::uint32_t time) {
    Listener listener{};
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_listeners.find(callback);
        // Gone: the window destroyed its callback while the answer waited.
        if (found == m_listeners.end() || found->second.registration != registration)
            return;
        listener = found->second;
    }
    listener.done(listener.data, callback, time);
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
