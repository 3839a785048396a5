/*
 * Checks that a router passes input to the most recently connected sink and drops it when there is
 * none. How long forwarding lasts is decided by the connection objects the tests hold, through
 * Disconnect.
 */
#include "engine/app/input_router.hpp"

#include <gtest/gtest.h>

#include "app_test_support.hpp"

namespace vora {
namespace {

TEST(InputRouterTest, ForwardsToTheConnectedSinkForTheSubscriptionsLifetime) {
    InputRouter router;
    test::RecordingSink first;
    test::RecordingSink second;
    router.BackKey();  // nothing connected: dropped

    Connection a = router.Connect(first);
    router.PointerDown(1, 2);
    Connection b = router.Connect(second);
    router.PointerUp(3, 4);
    a.Disconnect();  // an older subscription must not cut off the newer sink
    router.PointerMove(5, 6);
    EXPECT_TRUE(router.Connected());
    b.Disconnect();
    router.BackKey();
    EXPECT_FALSE(router.Connected());

    EXPECT_EQ(first.records, (std::vector<test::InputRecord>{{"down", 1, 2, 0}}));
    EXPECT_EQ(second.records, (std::vector<test::InputRecord>{{"up", 3, 4, 0}, {"move", 5, 6, 0}}));
}

TEST(InputRouterTest, SubscriptionMayOutliveTheRouter) {
    test::RecordingSink sink;
    // Declared outside the block so that the router is destroyed first and Disconnect runs on a
    // connection whose router is gone.
    Connection kept;
    {
        InputRouter router;
        kept = router.Connect(sink);
    }
    kept.Disconnect();
    EXPECT_FALSE(kept.Connected());
}

}  // namespace
}  // namespace vora
