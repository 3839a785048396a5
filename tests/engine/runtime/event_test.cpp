/*
 * Pins down the lifetime rules between Event and Subscription: a listener stays only while its
 * Subscription does, and either side may go first, even in the middle of Invoke.
 */
#include "engine/runtime/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vora {
namespace {

TEST(EventTest, ListenersRunInOrderAndLeaveWithTheirSubscription) {
    Event<int> event;
    std::vector<int> seen;
    Subscription a = event.Subscribe([&](int v) { seen.push_back(v); });
    {
        Subscription b = event.Subscribe([&](int v) { seen.push_back(v * 10); });
        event.Invoke(1);
    }
    // The inner subscription has left scope, so only the first listener adds 2 after 1 and 10.
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, ChangesDuringADispatchAreSafe) {
    Event<> event;
    std::vector<int> seen;
    Subscription second;
    Subscription added;
    Subscription first = event.Subscribe([&] {
        seen.push_back(1);
        // A listener reset before its turn is skipped in this same Invoke, and one added now isn't
        // called by it either, so only 1 is recorded.
        second.Reset();
        added = event.Subscribe([&] { seen.push_back(3); });
    });
    second = event.Subscribe([&] { seen.push_back(2); });
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EventTest, SubscriptionMayOutliveItsEventAndAListenerMayDestroyIt) {
    Subscription sub;
    {
        auto event = std::make_unique<Event<>>();
        sub = event->Subscribe([&] { event.reset(); });
        event->Invoke();
        EXPECT_EQ(event, nullptr);
    }
    sub.Reset();  // event gone: nothing to do, nothing to crash
    EXPECT_FALSE(sub.Active());
}

}  // namespace
}  // namespace vora
