#include "FrameCallbacks.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

using Desktop::FrameCallbackRelay;

namespace {

using Done = void (*)(void* data, wl_proxy* callback, std::uint32_t time);

// libwayland, as far as the relay sees it: proxies with one listener each, the
// ones destroyed, and the compositor's answer passed on to a proxy's listener.
struct FakeWayland {
    struct Listener {
        void (**implementation)();
        void* data;
    };
    static inline std::map<wl_proxy*, Listener> listeners;
    static inline std::map<wl_proxy*, const char*> interfaces;
    static inline std::vector<wl_proxy*> destroyed;

    static int AddListener(wl_proxy* proxy, void (**implementation)(), void* data) {
        return listeners.try_emplace(proxy, Listener{implementation, data}).second ? 0 : -1;
    }
    static void Destroy(wl_proxy* proxy) {
        destroyed.push_back(proxy);
        listeners.erase(proxy);
    }
    static const char* InterfaceName(wl_proxy* proxy) {
        const auto found = interfaces.find(proxy);
        return found == interfaces.end() ? "wl_callback" : found->second;
    }
    static void Answer(wl_proxy* callback) {
        const Listener listener = listeners.at(callback);
        reinterpret_cast<Done>(listener.implementation[0])(listener.data, callback, 7);
    }
    static void AnswerOnAnotherThread(wl_proxy* callback) {
        std::thread([callback] { Answer(callback); }).join();
    }
};

// A window as Qt 6.4 keeps one: its answer destroys the callback and forgets
// it, and hiding destroys a callback still waiting.
struct Window {
    explicit Window(FrameCallbackRelay& relay) : relay(relay) {}

    FrameCallbackRelay& relay;
    wl_proxy* frameCallback = nullptr;
    std::vector<std::thread::id> answeredOn;

    static void Answered(void* data, wl_proxy* callback, std::uint32_t) {
        auto& window = *static_cast<Window*>(data);
        window.relay.Destroy(callback);
        window.frameCallback = nullptr;
        window.answeredOn.push_back(std::this_thread::get_id());
    }
    void RequestFrame(wl_proxy* callback) {
        static void (*listener[])() = {reinterpret_cast<void (*)()>(&Answered)};
        frameCallback = callback;
        relay.AddListener(callback, listener, this);
    }
    void Hide() {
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
        application = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application; }
    void SetUp() override {
        FakeWayland::listeners.clear();
        FakeWayland::interfaces.clear();
        FakeWayland::destroyed.clear();
        relay.Enable();
    }

    static inline QCoreApplication* application = nullptr;
    FrameCallbackRelay relay{
        {FakeWayland::AddListener, FakeWayland::Destroy, FakeWayland::InterfaceName}};
    int proxies[2] = {};
    wl_proxy* callback = reinterpret_cast<wl_proxy*>(&proxies[0]);
    wl_proxy* surface = reinterpret_cast<wl_proxy*>(&proxies[1]);
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(FrameCallbacksTest, AnAnswerOnAnotherThreadReachesTheWindowOnTheMainThread) {
    Window window(relay);
    window.RequestFrame(callback);
    FakeWayland::AnswerOnAnotherThread(callback);
    EXPECT_TRUE(window.answeredOn.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.answeredOn, std::vector{mainThread});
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
    shown.RequestFrame(callback);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.answeredOn.empty());
    FakeWayland::Answer(callback);
    EXPECT_EQ(shown.answeredOn, std::vector{mainThread});
    EXPECT_TRUE(hidden.answeredOn.empty());
}

TEST_F(FrameCallbacksTest, ASecondListenerIsRefusedAndTheFirstKeepsItsAnswers) {
    Window first(relay);
    Window second(relay);
    first.RequestFrame(callback);
    second.RequestFrame(callback);
    FakeWayland::Answer(callback);
    EXPECT_EQ(first.answeredOn, std::vector{mainThread});
    EXPECT_TRUE(second.answeredOn.empty());
}

TEST_F(FrameCallbacksTest, OtherProxiesAndADisabledRelayPassStraightThrough) {
    FrameCallbackRelay disabled{
        {FakeWayland::AddListener, FakeWayland::Destroy, FakeWayland::InterfaceName}};
    FakeWayland::interfaces[surface] = "wl_surface";
    static void (*listener[])() = {nullptr};
    int data = 0;
    for (const auto& [through, proxy] : {std::pair{&relay, surface}, {&disabled, callback}}) {
        through->AddListener(proxy, listener, &data);
        EXPECT_EQ(FakeWayland::listeners.at(proxy).implementation, listener);
        EXPECT_EQ(FakeWayland::listeners.at(proxy).data, &data);
        through->Destroy(proxy);
    }
    EXPECT_EQ(FakeWayland::destroyed, (std::vector{surface, callback}));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
