/*
 * Tests, with GoogleTest, a relay that sits between Qt's Wayland frame-callback listeners and
 * libwayland. FakeWayland records the listeners the relay adds and the proxies it destroys, and
 * delivers answers to them. Window acts as a window that requests frames, forgets its callback
 * when answered, and destroys a waiting callback when hidden. Each fixture test answers callbacks
 * on the main thread or on another thread, then checks which window heard the answer, on which
 * thread, and how often each callback was destroyed. The gate tests check which client library
 * names need the relay, and that the loaded client is found.
 */
#include "FrameCallbacks.h"

#include <QCoreApplication>
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

using Desktop::FrameCallbackRelay;
using Desktop::WaylandListener;

namespace {

using Done = void (*)(void* data, wl_proxy* callback, std::uint32_t time);

// libwayland, as far as the relay sees it: proxies with one listener each, the
// ones destroyed, and the compositor's answer passed on to a proxy's listener;
// and the frame listener the relay is to take over, if any.
struct FakeWayland {
    struct Listener {
        WaylandListener implementation;
        void* data;
    };
    // One listener per proxy, keyed by address. These statics outlive each test, so SetUp resets
    // them.
    static inline std::map<wl_proxy*, Listener> listeners;
    static inline std::vector<wl_proxy*> destroyed;
    static inline WaylandListener faultyFrameListener = nullptr;
    // Counts calls to FaultyFrameListener, so a test can check that the relay looks it up only
    // once.
    static inline int lookups = 0;

    static int AddListener(wl_proxy* proxy, WaylandListener implementation, void* data) {
        // Returns 0 when the listener is added, and -1 when the proxy already has one; in that
        // case the first listener is kept.
        return listeners.try_emplace(proxy, Listener{implementation, data}).second ? 0 : -1;
    }
    static void Destroy(wl_proxy* proxy) {
        destroyed.push_back(proxy);
        // Erasing makes a later Answer on this proxy throw from at(), so an answer that arrives
        // after destroy cannot go unnoticed.
        listeners.erase(proxy);
    }
    static void Reset(WaylandListener faulty) {
        listeners.clear();
        destroyed.clear();
        faultyFrameListener = faulty;
        lookups = 0;
    }
    static WaylandListener FaultyFrameListener() {
        ++lookups;
        return faultyFrameListener;
    }
    static void Answer(wl_proxy* callback) {
        const Listener listener = listeners.at(callback);
        // Calls the first entry of the listener table, the done handler, with its data and a fixed
        // time of 7.
        reinterpret_cast<Done>(listener.implementation[0])(listener.data, callback, 7);
    }
    static void AnswerOnAnotherThread(wl_proxy* callback) {
        // join waits for the worker thread, so when this returns the relay has already received
        // the answer off the main thread.
        std::thread([callback] { Answer(callback); }).join();
    }
    // The three calls handed to every relay built in these tests.
    static constexpr Desktop::WaylandCalls calls{AddListener, Destroy, FaultyFrameListener};
};

// A window as Qt 6.4 keeps one: its answer destroys the callback and forgets
// it, and hiding destroys a callback still waiting.
struct Window {
    explicit Window(FrameCallbackRelay& relay) : relay(relay) {}

    FrameCallbackRelay& relay;
    wl_proxy* frameCallback = nullptr;
    std::vector<std::thread::id> answeredOn;

    // Besides destroying and forgetting the callback, it records the thread it ran on, which the
    // tests compare with the main thread.
    static void Answered(void* data, wl_proxy* callback, std::uint32_t) {
        auto& window = *static_cast<Window*>(data);
        window.relay.Destroy(callback);
        window.frameCallback = nullptr;
        window.answeredOn.push_back(std::this_thread::get_id());
    }
    // A one-entry listener table. Its address, not the function inside it, marks it as the frame
    // listener: SetUp hands this same table to the fake lookup.
    static inline void (*frameListener[])() = {reinterpret_cast<void (*)()>(&Answered)};

    void RequestFrame(wl_proxy* callback) {
        frameCallback = callback;
        relay.AddListener(callback, frameListener, this);
    }
    void Hide() {
        // Destroys only a callback still waiting. After an answer frameCallback is null, so hiding
        // destroys nothing twice.
        if (frameCallback)
            relay.Destroy(frameCallback);
        frameCallback = nullptr;
    }
};

class FrameCallbacksTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "desktop_tests";
        static char* argv[] = {name, nullptr};
        // The relay's deferred answers are delivered by QCoreApplication::processEvents, so an
        // application exists for the whole suite and is deleted at its end.
        application = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application; }
    // Each test starts with no listeners, no destroyed proxies and no lookups, with the window's
    // table as the one the relay takes over.
    void SetUp() override { FakeWayland::Reset(Window::frameListener); }

    static inline QCoreApplication* application = nullptr;
    FrameCallbackRelay relay{FakeWayland::calls};
    // Two ints give two distinct addresses to use as proxy keys.
    int proxies[2] = {};
    wl_proxy* callback = reinterpret_cast<wl_proxy*>(&proxies[0]);
    wl_proxy* otherCallback = reinterpret_cast<wl_proxy*>(&proxies[1]);
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST(FrameCallbacksGate, OnlyQtWaylandClientsBefore643HaveTheFault) {
    const struct {
        const char* fileName;
        bool faulty;
    } cases[] = {
        {"libQt6WaylandClient.so.6.4.2", true},
        {"libQt6WaylandClient.so.6.2.4", true},
        {"libQt6WaylandClient.so.6.0.0", true},
        {"libQt6WaylandClient.so.6.4.3", false},
        {"libQt6WaylandClient.so.6.4.10", false},
        {"libQt6WaylandClient.so.6.5.0", false},
        {"libQt6WaylandClient.so.6.10.1", false},
        // Nothing known without the full version, and of other libraries.
        {"libQt6WaylandClient.so.6", false},
        {"libQt6WaylandClient.so.6.4", false},
        {"libQt6WaylandClient.so.6.4.2x", false},
        {"libQt6WaylandClient.so.", false},
        {"libQt6Gui.so.6.4.2", false},
        {"", false},
    };
    // By these cases, only full three-part versions up to 6.4.2 count; 6.4.3 and later, partial
    // versions, trailing characters, other libraries and the empty name do not.
    for (const auto& [fileName, faulty] : cases)
        EXPECT_EQ(Desktop::RacesOnFrameCallbacks(fileName), faulty) << fileName;
}

// The lookup the program decides by, against the Qt Wayland client installed:
// only a process that loaded it has it, under its real file's name.
TEST(FrameCallbacksGate, TheWaylandClientIsFoundOnceLoadedWithItsWindowsFrameListener) {
    // Before the library is opened the process has not loaded the client, so nothing is found.
    EXPECT_FALSE(Desktop::FindWaylandClient());
    void* library = dlopen("libQt6WaylandClient.so.6", RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto client = Desktop::FindWaylandClient();
    ASSERT_TRUE(client);
    EXPECT_TRUE(std::regex_match(client->fileName,
                                 std::regex(R"(libQt6WaylandClient\.so\.6\.[0-9]+\.[0-9]+)")))
        << client->fileName;
    Dl_info symbol{};
    // dladdr maps the returned listener table back to its symbol, and the demangled name must be
    // QWaylandWindow's callbackListener.
    ASSERT_NE(dladdr(static_cast<const void*>(client->frameListener), &symbol), 0);
    ASSERT_NE(symbol.dli_sname, nullptr);
    int status = -1;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, &status), &std::free);
    ASSERT_EQ(status, 0) << symbol.dli_sname;
    EXPECT_STREQ(name.get(), "QtWaylandClient::QWaylandWindow::callbackListener");
}

TEST_F(FrameCallbacksTest, AnAnswerOnAnotherThreadReachesTheWindowOnTheMainThread) {
    Window window(relay);
    window.RequestFrame(callback);
    FakeWayland::AnswerOnAnotherThread(callback);
    // Empty until processEvents runs: an answer from another thread waits for the main thread's
    // event loop.
    EXPECT_TRUE(window.answeredOn.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.answeredOn, std::vector{mainThread});
    // Destroyed once, by the window's own handler on the main thread.
    EXPECT_EQ(FakeWayland::destroyed, std::vector{callback});
}

TEST_F(FrameCallbacksTest, AnAnswerOnTheMainThreadIsPassedOnAtOnce) {
    Window window(relay);
    window.RequestFrame(callback);
    FakeWayland::Answer(callback);
    EXPECT_EQ(window.answeredOn, std::vector{mainThread});
    EXPECT_EQ(FakeWayland::destroyed, std::vector{callback});
}

// The fault the relay is for: the answer's thread and the window's would both
// destroy the callback.
TEST_F(FrameCallbacksTest, AWindowHiddenWhileItsAnswerWaitsDestroysItsCallbackOnce) {
    Window window(relay);
    window.RequestFrame(callback);
    FakeWayland::AnswerOnAnotherThread(callback);
    // Hide runs while the answer is still queued. Afterwards the window hears nothing, and Hide's
    // destroy is the only one.
    window.Hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.answeredOn.empty());
    EXPECT_EQ(FakeWayland::destroyed, std::vector{callback});
}

TEST_F(FrameCallbacksTest, AnAnswerWaitingForACallbackGoneNeverReachesOneAtTheSameAddress) {
    Window hidden(relay);
    Window shown(relay);
    hidden.RequestFrame(callback);
    FakeWayland::AnswerOnAnotherThread(callback);
    hidden.Hide();
    // A new callback reuses the old one's address; the answer queued for the old callback must not
    // reach it.
    shown.RequestFrame(callback);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.answeredOn.empty());
    // A real answer for the new callback, given on the main thread, reaches the shown window at
    // once.
    FakeWayland::Answer(callback);
    EXPECT_EQ(shown.answeredOn, std::vector{mainThread});
    EXPECT_TRUE(hidden.answeredOn.empty());
}

TEST_F(FrameCallbacksTest, ASecondListenerIsRefusedAndTheFirstKeepsItsAnswers) {
    Window first(relay);
    Window second(relay);
    first.RequestFrame(callback);
    // The fake refuses a second listener on the same proxy, so only the first window hears the
    // answer.
    second.RequestFrame(callback);
    FakeWayland::Answer(callback);
    EXPECT_EQ(first.answeredOn, std::vector{mainThread});
    EXPECT_TRUE(second.answeredOn.empty());
}

// Another callback's listener (a roundtrip's, Qt's display sync), and every
// listener where the Qt Wayland client needs no relay, reach libwayland as
// given and are answered on whichever thread answers; the lookup is made once.
TEST_F(FrameCallbacksTest, OtherListenersAndFixedClientsPassStraightThrough) {
    static void (*syncListener[])() = {reinterpret_cast<void (*)()>(&Window::Answered)};
    for (const auto& [faulty, listener] :
         {std::pair{Window::frameListener, syncListener}, {nullptr, Window::frameListener}}) {
        FakeWayland::Reset(faulty);
        FrameCallbackRelay through(FakeWayland::calls);
        Window window(through);
        for (wl_proxy* proxy : {callback, otherCallback}) {
            through.AddListener(proxy, listener, &window);
            EXPECT_EQ(FakeWayland::listeners.at(proxy).implementation, listener);
            EXPECT_EQ(FakeWayland::listeners.at(proxy).data, &window);
        }
        FakeWayland::AnswerOnAnotherThread(callback);
        // A proxy that was never answered is destroyed straight through to the fake.
        through.Destroy(otherCallback);
        EXPECT_EQ(window.answeredOn.size(), 1u);
        // The answer ran on the worker thread, without waiting for the main thread.
        EXPECT_NE(window.answeredOn, std::vector{mainThread});
        EXPECT_EQ(FakeWayland::destroyed, (std::vector{callback, otherCallback}));
        // One lookup for the whole relay, although two listeners were added.
        EXPECT_EQ(FakeWayland::lookups, 1);
    }
}

} // namespace

// Its own main so that InitGoogleTest handles the gtest flags; the fixture creates the
// QCoreApplication instead.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
