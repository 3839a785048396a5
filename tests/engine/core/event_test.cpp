/*
 * Checks who hears a dispatch and for how long. A listener stays attached while its Connection
 * lives, so the tests use block scopes and Disconnect to end subscriptions at chosen points. Some
 * listeners change or destroy the event that is calling them. A DispatchRecorder installed through
 * a Scope observes dispatches from outside, independent of any listener.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vora {
namespace {

TEST(EventTest, ListenersRunInOrderAndLeaveWithTheirSubscription) {
    Event<int> event;
    std::vector<int> seen;
    Connection a = event.AddListener([&](int v) { seen.push_back(v); });
    {
        Connection b = event.AddListener([&](int v) { seen.push_back(v * 10); });
        event.Dispatch(1);
    }
    event.Dispatch(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, ChangesDuringADispatchAreSafe) {
    Event<> event;
    std::vector<int> seen;
    // Declared before the first listener, whose function captures both connections by reference
    // and uses them during the dispatch.
    Connection second;
    Connection added;
    Connection first = event.AddListener([&] {
        seen.push_back(1);
        second.Disconnect();
        added = event.AddListener([&] { seen.push_back(3); });
    });
    second = event.AddListener([&] { seen.push_back(2); });
    event.Dispatch();
    // The second listener was disconnected before its turn, and the one added during the dispatch
    // has to wait for the next, so just the first is seen.
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EventTest, ConnectionMayOutliveItsEventAndAListenerMayDestroyIt) {
    Connection sub;
    {
        auto event = std::make_unique<Event<>>();
        // The event is destroyed while its own Dispatch is still running, so Dispatch must not
        // touch the event's members after this listener returns.
        sub = event->AddListener([&] { event.reset(); });
        event->Dispatch();
        EXPECT_EQ(event, nullptr);
    }
    sub.Disconnect();  // event gone: nothing to do, nothing to crash
    EXPECT_FALSE(sub.Connected());
}

TEST(EventTest, AReleaseConnectionRunsItsFunctionOnceWhenItEnds) {
    int released = 0;
    {
        Connection hook([&] { ++released; });
        EXPECT_TRUE(hook.Connected());
        // Moving hands over the release function and leaves hook unconnected. Neither a second end
        // of moved nor the destruction of hook may run it again, hence the count of 1.
        Connection moved = std::move(hook);
        EXPECT_FALSE(hook.Connected());
        moved.Disconnect();
        EXPECT_FALSE(moved.Connected());
    }
    EXPECT_EQ(released, 1);
}

TEST(EventTest, ListenersRememberTheOwnerInScopeWhenTheyWereAdded) {
    // Owners are reported as pointers and compared by address, so this string must outlive the
    // listeners that carry it.
    static const std::string module = "SomeModule";
    Event<> event("Holder::Changed");
    Connection outside = event.AddListener([] {});
    Connection inside;
    {
        // Applies to listeners added while it is in scope; the one added earlier reports a null
        // owner.
        ListenerOwner owner(&module);
        inside = event.AddListener([] {});
    }
    EXPECT_STREQ(event.Name(), "Holder::Changed");
    EXPECT_EQ(event.ListenerOwners(), (std::vector<const std::string*>{nullptr, &module}));
    inside.Disconnect();
    EXPECT_EQ(event.ListenerOwners(), (std::vector<const std::string*>{nullptr}));
}

struct CountingRecorder : DispatchRecorder {
    std::vector<const EventBase*> sent;
    void Sent(const EventBase& event) override { sent.push_back(&event); }
};

TEST(EventTest, AnInstalledRecorderHearsEveryDispatchEvenWithoutListeners) {
    Event<int> heard;
    Event<> unheard;
    Connection listener = heard.AddListener([](int) {});
    CountingRecorder recorder;
    heard.Dispatch(1);  // before the recorder is installed
    {
        // The recorder is active until this block ends, so the first and third dispatches of heard
        // are not in the list.
        DispatchRecorder::Scope scope(recorder);
        heard.Dispatch(2);
        unheard.Dispatch();
    }
    heard.Dispatch(3);
    EXPECT_EQ(recorder.sent, (std::vector<const EventBase*>{&heard, &unheard}));
    EXPECT_EQ(DispatchRecorder::Active(), nullptr);
}

// The order a signal-order check reads: a dispatch made by a listener is seen between the Sent and
// the Ended of the one that runs it, also when that listener destroys its own event.
TEST(EventTest, ARecorderTellsADispatchInsideAnotherFromOneAfterIt) {
    struct NestingRecorder : DispatchRecorder {
        std::vector<std::string> heard;
        // Copies the name while the event still exists; a stored pointer to inner would dangle
        // once its listener has destroyed it.
        void Sent(const EventBase& event) override { heard.push_back(std::string("sent ") + event.Name()); }
        void Ended() override { heard.push_back("ended"); }
    } recorder;
    Event<> outer("outer");
    Event<> after("after");
    auto inner = std::make_unique<Event<>>("inner");
    Connection runsInner = outer.AddListener([&] { inner->Dispatch(); });
    Connection destroysItself = inner->AddListener([&] { inner.reset(); });
    {
        DispatchRecorder::Scope scope(recorder);
        outer.Dispatch();
        after.Dispatch();
    }
    // The first "ended" belongs to inner, which is already destroyed by then, and the second to
    // outer. Since after is sent once both have closed, it reads as a separate dispatch and not a
    // nested one.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"sent outer", "sent inner", "ended", "ended",
                                                        "sent after", "ended"}));
    EXPECT_EQ(inner, nullptr);
}

}  // namespace
}  // namespace vora
