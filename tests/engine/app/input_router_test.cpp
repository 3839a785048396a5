/*
 * Checks that the router passes input to the sink connected last and drops it when there is none.
 * The Subscription returned by Connect controls how long the connection lasts.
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

    Subscription a = router.Connect(first);
    router.PointerDown(1, 2);
    // Connecting a second sink replaces the first, so the release goes to the second alone.
    Subscription b = router.Connect(second);
    router.PointerUp(3, 4);
    a.Reset();  // an older subscription must not cut off the newer sink
    router.PointerMove(5, 6);
    EXPECT_TRUE(router.Connected());
    b.Reset();
    router.BackKey();
    EXPECT_FALSE(router.Connected());

    EXPECT_EQ(first.records, (std::vector<test::InputRecord>{{"down", 1, 2, 0}}));
    EXPECT_EQ(second.records, (std::vector<test::InputRecord>{{"up", 3, 4, 0}, {"move", 5, 6, 0}}));
}

TEST(InputRouterTest, SubscriptionMayOutliveTheRouter) {
    test::RecordingSink sink;
    Subscription kept;
    {
        InputRouter router;
        kept = router.Connect(sink);
    }
    // Resetting must not touch the destroyed router.
    kept.Reset();
    EXPECT_FALSE(kept.Active());
}

}  // namespace
}  // namespace vora
