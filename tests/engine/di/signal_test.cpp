/*
 * Checks the order in which a signal calls its listeners, and what happens when listeners are
 * added, removed, re-entered or throw during a dispatch. AddListener and AddOnce return a
 * Connection that owns the registration: destroying it removes the listener, so each test keeps it
 * in a variable. The listeners write to a string, a list or a counter, which the tests compare
 * with the expected calls. The lifetime tests end the connection, the signal or a whole group
 * first and check that the others stay usable.
 */
#include "engine/di/signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace vora {
namespace {

TEST(SignalTest, CarriesZeroToFourPayloads) {
    std::string seen;
    Signal<> none;
    Signal<int, std::string, double, bool> four;
    Connection a = none.AddListener([&] { seen += "none;"; });
    Connection b = four.AddListener([&](int i, std::string s, double d, bool f) {
        // The cast turns 2.0 into "2"; to_string on the double itself would give "2.000000". The
        // parts join to "1x2T".
        seen += std::to_string(i) + s + std::to_string(static_cast<int>(d)) + (f ? "T" : "F");
    });
    none.Dispatch();
    four.Dispatch(1, "x", 2.0, true);
    EXPECT_EQ(seen, "none;1x2T");
}

class SignalDispatchTest : public ::testing::Test {
protected:
    Signal<int> signal;
    std::vector<std::string> calls;
};

TEST_F(SignalDispatchTest, ListenersRunInOrderAdded) {
    Connection a = signal.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Connection b = signal.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.Dispatch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5"}));
}

TEST_F(SignalDispatchTest, NestedDispatchCompletesBeforeTheOuterContinues) {
    Connection a = signal.AddListener([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Dispatching 1 writes a1 and then starts a full dispatch of 2, which writes a2 and b2;
        // only then does b see 1. The condition stops the recursion at 2.
        if (v == 1) signal.Dispatch(2);
    });
    Connection b = signal.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST_F(SignalDispatchTest, ListenerAddedDuringDispatchRunsFromTheNextOne) {
    // Lives outside the listener, since a connection local to the lambda would remove the new
    // listener as soon as the lambda returned.
    Connection added;
    Connection a = signal.AddListener([&](int) {
        calls.push_back("a");
        if (!added.Connected()) added = signal.AddListener([&](int) { calls.push_back("late"); });
    });
    signal.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    signal.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(SignalDispatchTest, ListenerRemovedDuringDispatchDoesNotRunAfterwards) {
    // Declared ahead of a, whose listener refers to it, and assigned only after a is added so that
    // b comes second in order.
    Connection b;
    Connection a = signal.AddListener([&](int) {
        calls.push_back("a");
        b.Disconnect();
        a.Disconnect();  // itself, while running
    });
    b = signal.AddListener([&](int) { calls.push_back("b"); });
    Connection c = signal.AddListener([&](int) { calls.push_back("c"); });
    signal.Dispatch(0);
    signal.Dispatch(0);
    // The first dispatch runs a, which removes b and itself, and then c. The second finds only c.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalDispatchTest, OnceListenerRunsOnceEvenWhenReentered) {
    Connection once = signal.AddOnce([&](int v) {
        calls.push_back("once" + std::to_string(v));
        // The listener must already be removed when it runs; otherwise this nested dispatch would
        // call it again without end.
        signal.Dispatch(v + 1);
    });
    signal.Dispatch(1);
    signal.Dispatch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"once1"}));
    EXPECT_FALSE(once.Connected());
}

TEST_F(SignalDispatchTest, ThrowingListenerLeavesTheSignalUsable) {
    Connection a = signal.AddListener([&](int v) {
        if (v == 0) throw std::runtime_error("boom");
        calls.push_back("a");
    });
    EXPECT_THROW(signal.Dispatch(0), std::runtime_error);
    // Removing the listener after the exception must take effect at once. A signal that still
    // believed it was dispatching could hold on to the entry, and Empty() would be false.
    a.Disconnect();
    EXPECT_TRUE(signal.Empty());
    Connection b = signal.AddListener([&](int) { calls.push_back("b"); });
    signal.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST(SignalLifetimeTest, ConnectionRemovesItsListenerWhenDestroyed) {
    Signal<> signal;
    int count = 0;
    {
        Connection c = signal.AddListener([&] { ++count; });
        // The move hands over the registration, so c no longer controls it and the listener stays
        // until moved goes out of scope. Only the first dispatch counts.
        Connection moved = std::move(c);
        EXPECT_FALSE(c.Connected());
        EXPECT_TRUE(moved.Connected());
        signal.Dispatch();
    }
    signal.Dispatch();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(signal.Empty());
}

TEST(SignalLifetimeTest, RemoveListenerIgnoresAnotherSignalsConnection) {
    Signal<> one;
    Signal<> other;
    Connection c = one.AddListener([] {});
    // The connection belongs to one, so other must leave it alone instead of removing whatever it
    // is given.
    other.RemoveListener(c);
    EXPECT_TRUE(c.Connected());
    one.RemoveListener(c);
    EXPECT_FALSE(c.Connected());
}

TEST(SignalLifetimeTest, ConnectionMayOutliveItsSignal) {
    Connection c;
    {
        Signal<> signal;
        c = signal.AddListener([] {});
    }
    // The connection has to notice that its signal is gone, and disconnecting it then does
    // nothing.
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}

TEST(SignalLifetimeTest, SignalDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    // The signal is deleted while its Dispatch() is still on the stack. The running dispatch must
    // keep its listeners alive by itself, because b is still to be called.
    Connection a = signal->AddListener([&] { signal.reset(); });
    Connection b = signal->AddListener([&] { ++after; });
    signal->Dispatch();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 1);  // listeners of a running dispatch still run once
}

TEST(ConnectionGroupTest, ClearingTheGroupRemovesEveryListener) {
    Signal<> first;
    Signal<int> second;
    int count = 0;
    // One group holds connections from signals with different payloads. It sits behind a pointer
    // so the test can destroy it at a chosen moment.
    auto group = std::make_unique<ConnectionGroup>();
    *group += first.AddListener([&] { ++count; });
    *group += second.AddListener([&](int) { ++count; });
    EXPECT_EQ(group->Size(), 2u);
    first.Dispatch();
    group.reset();
    first.Dispatch();
    second.Dispatch(1);
    // Only the dispatch before the reset counted; the two after it found no listeners.
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(second.Empty());
}

}  // namespace
}  // namespace vora
