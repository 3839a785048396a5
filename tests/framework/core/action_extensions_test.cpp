/*
 * Checks that dispatching runs the callable and returns true when there is something to call, and
 * otherwise returns false. Empty std::function objects, a null function pointer and a Signal
 * without listeners all count as unset.
 */
#include "framework/core/action_extensions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/di/signal.hpp"

namespace vora {
namespace {

TEST(ActionExtensionsTest, CallsOnlySetCallbacks) {
    std::string seen;
    std::function<void()> unset0;
    std::function<void(int, int, std::string)> unset3;
    std::function<void()> set0 = [&] { seen += "0"; };
    std::function<void(int, int, std::string)> set3 = [&](int a, int b, std::string c) {
        seen += std::to_string(a + b) + c;
    };
    void (*nullFunction)(int) = nullptr;

    EXPECT_FALSE(ActionExtensions::Dispatch(unset0));
    EXPECT_FALSE(ActionExtensions::Dispatch(unset3, 1, 2, "x"));
    EXPECT_FALSE(ActionExtensions::Dispatch(nullFunction, 1));
    EXPECT_TRUE(ActionExtensions::Dispatch(set0));
    EXPECT_TRUE(ActionExtensions::Dispatch(set3, 1, 2, "x"));
    // One string records both calls in order: set0 adds 0, then set3 adds 1 + 2 = 3 and the x.
    EXPECT_EQ(seen, "03x");
    EXPECT_FALSE(DelegateExtensions::IsValid(unset0));
    EXPECT_TRUE(DelegateExtensions::IsValid(set0));
}

TEST(ActionExtensionsTest, EventCountsAsSetWhileItHasListeners) {
    Signal<int> list;
    int total = 0;
    EXPECT_FALSE(ActionExtensions::Dispatch(list, 1));
    {
        // The connection ends with this block, so the later dispatch of 3 finds no listener and
        // total stays at 2.
        Connection c = list.AddListener([&](int v) { total += v; });
        EXPECT_TRUE(ActionExtensions::Dispatch(list, 2));
    }
    EXPECT_FALSE(ActionExtensions::Dispatch(list, 3));
    EXPECT_EQ(total, 2);
}

}  // namespace
}  // namespace vora
