#include "gameplay/hud/gameplay_input_map.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// Each press has one owner: a second binding names both; a binding ends with its connection, and an
// older connection never removes a newer binding of the same press.
TEST(GameplayInputMapTest, APressIsBoundOnceAndItsBindingEndsWithItsConnection) {
    GameplayInputMap map;
    Connection restart = map.Bind({Key::R}, "RestartButtonMediator", [] {});
    EXPECT_EQ(map.OwnerOf({Key::R}), "RestartButtonMediator");
    try {
        Connection again = map.Bind({Key::R}, "SomeMediator", [] {});
        FAIL() << "bound twice";
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "r is bound twice: by RestartButtonMediator and by SomeMediator");
    }
    // Shift+R is another press.
    Connection shifted = map.Bind({Key::R, true, false}, "Other", [] {});
    restart.Disconnect();
    EXPECT_EQ(map.OwnerOf({Key::R}), "");
    Connection next = map.Bind({Key::R}, "NextMediator", [] {});
    restart.Disconnect();
    EXPECT_EQ(map.OwnerOf({Key::R}), "NextMediator");
    EXPECT_EQ(map.OwnerOf({Key::R, true, false}), "Other");
}

}  // namespace
}  // namespace vora
