/*
 * Checks how key presses are written as text and how they travel from the input system to
 * listeners. The first test parses script names into KeyPress values and prints the valid ones
 * back. The second reports presses to an InputSystem and steps one frame, after which the back key
 * and the other keys must have arrived at separate events.
 */
#include "engine/scene/key_press.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/input_system.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

TEST(KeyPressTest, ScriptNamesParseWithTheirModifiersAndPrintBack) {
    struct Case {
        const char* name;
        std::optional<KeyPress> press;
        const char* printed;
    };
    // Modifiers may come in either order but print in a fixed one: shift+ctrl+z comes back as
    // ctrl+shift+z, and Space as space. A repeated modifier, a modifier without a key, an unknown
    // name and the empty text all give nullopt.
    const std::vector<Case> cases = {
        {"back", KeyPress{Key::Back}, "back"},
        {"Space", KeyPress{Key::Space}, "space"},
        {"shift+space", KeyPress{Key::Space, true, false}, "shift+space"},
        {"ctrl+z", KeyPress{Key::Z, false, true}, "ctrl+z"},
        {"shift+ctrl+z", KeyPress{Key::Z, true, true}, "ctrl+shift+z"},
        {"enter", KeyPress{Key::Enter}, "enter"},
        {"shift+shift+r", std::nullopt, ""},
        {"ctrl+", std::nullopt, ""},
        {"escape", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseKeyPress(c.name), c.press);
        if (c.press) {
            EXPECT_EQ(KeyPressName(*c.press), c.printed);
        }
    }
}

class KeyInputTest : public testing::SceneTest {
protected:
    InputSystem input_{engine};
};

// The back key goes to BackPressed only, every other key to KeyPressed with its modifiers, in the
// order pressed, in the next frame's input phase.
TEST_F(KeyInputTest, TheBackKeyAndTheOtherKeysReachTheirOwnEvents) {
    int backs = 0;
    std::vector<std::string> keys;
    Connection back = input_.BackPressed().AddListener([&] { ++backs; });
    Connection other =
        input_.KeyPressed().AddListener([&](KeyPress press) { keys.push_back(KeyPressName(press)); });
    input_.KeyDown(KeyPress{Key::Left});
    input_.KeyDown(Key::Back);
    input_.KeyDown(KeyPress{Key::Space, true, false});
    EXPECT_TRUE(keys.empty()) << "delivered in the input phase";
    Step(0.02);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"left", "shift+space"}));
}

}  // namespace
}  // namespace vora
