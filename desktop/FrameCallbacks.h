#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>

struct wl_proxy;

namespace Desktop {

// Qt's Wayland client before 6.5 takes the compositor's answer to a window's
// last frame on a thread of its own and destroys the frame callback there,
// while the main thread, hiding or deleting that window, may destroy the same
// callback: libwayland then aborts the program ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"). Serialized, an answer that arrives on another
// thread is handed to the main thread's event loop, so the thread that hides
// and deletes windows is the only one to touch their callbacks. Call it in
// main(), before the application object.
void SerializeFrameCallbacks();

// The libwayland calls the relay stands between; tests give stand-ins.
struct WaylandCalls {
    int (*addListener)(wl_proxy* proxy, void (**implementation)(), void* data);
    void (*destroy)(wl_proxy* proxy);
    const char* (*interfaceName)(wl_proxy* proxy);
};

// Stands between Qt and libwayland for every wl_callback's listener: the
// answer ("done") is passed on at once on the main thread, and from any other
// thread later, through the main thread's event loop, unless the callback was
// destroyed in between. Other proxies pass straight through.
class FrameCallbackRelay {
  public:
    explicit FrameCallbackRelay(const WaylandCalls& calls) : m_calls(calls) {}

    // The program's relay, which the program's wl_proxy_add_listener and
    // wl_proxy_destroy go through.
    static FrameCallbackRelay& Program();

    void Enable() { m_enabled = true; }

    int AddListener(wl_proxy* proxy, void (**implementation)(), void* data);
    void Destroy(wl_proxy* proxy);

  private:
    using Done = void (*)(void* data, wl_proxy* callback, std::uint32_t time);
    struct Listener {
        Done done = nullptr;
        void* data = nullptr;
        std::uint64_t registration = 0; // tells a callback from a later one at the same address
    };

    static void Answer(void* relay, wl_proxy* callback, std::uint32_t time);
    void PassOn(wl_proxy* callback, std::uint64_t registration, std::uint32_t time);

    const WaylandCalls m_calls;
    std::atomic<bool> m_enabled = false;
    std::mutex m_mutex;
    std::unordered_map<wl_proxy*, Listener> m_listeners;
    std::uint64_t m_registrations = 0;
};

} // namespace Desktop
