#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct wl_proxy;

namespace Desktop {

// Qt's Wayland client before 6.4.3 takes the compositor's answer to a window's
// last frame on a thread of its own and destroys the frame callback there,
// while the main thread, hiding or deleting that window, may destroy the same
// callback: libwayland then aborts the program ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"). qtwayland mended it in 6.4.3 with "Fix frame
// sync related to unprotected multithread access". Until then the programs
// that show windows link the relay, which hands such an answer to the main
// thread's event loop, so the thread that hides and deletes windows is the only
// one to touch their callbacks.

// Whether the Wayland client in the named file ("libQt6WaylandClient.so.6.4.2")
// has that fault. A name without the full version tells nothing: no relay.
bool RacesOnFrameCallbacks(std::string_view waylandClientFileName);

using WaylandListener = void (**)();

// Qt's Wayland client as this process has it loaded: the real name of its file
// and QWaylandWindow's frame callback listener.
struct LoadedWaylandClient {
    std::string fileName;
    WaylandListener frameListener = nullptr;
};
std::optional<LoadedWaylandClient> FindWaylandClient();

// The libwayland calls the relay stands between, and the listener it takes
// over; tests give stand-ins.
struct WaylandCalls {
    int (*addListener)(wl_proxy* proxy, WaylandListener implementation, void* data);
    void (*destroy)(wl_proxy* proxy);
    // Asked once, at the first listener added: QWaylandWindow's frame listener
    // when the loaded Qt Wayland client has the fault, else none.
    WaylandListener (*faultyFrameListener)();
};

// Stands between Qt and libwayland for the frame callbacks of Qt's windows:
// the answer ("done") is passed on at once on the main thread, and from any
// other thread later, through the main thread's event loop, unless the callback
// was destroyed in between. Every other listener goes straight to libwayland.
class FrameCallbackRelay {
  public:
    explicit FrameCallbackRelay(const WaylandCalls& calls) : m_calls(calls) {}

    // The program's relay, which the program's wl_proxy_add_listener and
    // wl_proxy_destroy go through.
    static FrameCallbackRelay& Program();

    int AddListener(wl_proxy* proxy, WaylandListener implementation, void* data);
    void Destroy(wl_proxy* proxy);

  private:
    using Done = void (*)(void* data, wl_proxy* callback, std::uint32_t time);
    struct Registration {
        Done done = nullptr;
        void* data = nullptr;
        std::uint64_t number = 0; // tells a callback from a later one at the same address
    };

    static void Answer(void* relay, wl_proxy* callback, std::uint32_t time);
    void PassOn(wl_proxy* callback, std::uint64_t number, std::uint32_t time);

    const WaylandCalls m_calls;
    std::once_flag m_decided;
    std::atomic<WaylandListener> m_frameListener = nullptr;
    std::mutex m_mutex;
    std::unordered_map<wl_proxy*, Registration> m_registrations;
    std::uint64_t m_registered = 0;
};

} // namespace Desktop
