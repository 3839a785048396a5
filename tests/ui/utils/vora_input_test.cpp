/*
 * Switches interface input off and on through static calls and checks the effect with a tap on a
 * full-screen button. The switch works on an input system created beforehand, so one test makes it
 * and the other leaves it out.
 */
#include "ui/utils/vora_input.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/pointer_events.hpp"
#include "engine/scene/scene_fixture.hpp"

namespace vora {
namespace {

class VoraInputTest : public testing::SceneTest {};

TEST_F(VoraInputTest, SwitchesInterfaceInputOffAndOn) {
    InputSystem input(engine);
    UiImage& button = Box("Button", MakeCanvas().Object(), {0, 0, 1080, 1920}, Color::White());
    auto& events = button.Object().AddComponent<PointerEvents>();
    int clicks = 0;
    Connection click = events.Click().AddListener([&](const PointerEventData&) { ++clicks; });
    // Down and up only queue the touch; the step delivers it, so clicks may be read only after the
    // step.
    auto tap = [&] {
        input.PointerDown(0, {10, 10});
        input.PointerUp(0, {10, 10});
        Step();
    };

    VoraInput::SetEnabled(false);
    EXPECT_FALSE(VoraInput::Enabled());
    tap();
    EXPECT_EQ(clicks, 0);

    VoraInput::SetEnabled(true);
    EXPECT_TRUE(VoraInput::Enabled());
    tap();
    // A count of exactly 1 also shows that the tap made while input was off is not replayed later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(VoraInputTest, WithoutAnInputSystemNothingBreaks) {
    ScopedLogCapture logs;
    VoraInput::SetEnabled(false);
    // With no input system there is nothing to switch off, so the state still reads as enabled and
    // only a log line tells of the call.
    EXPECT_TRUE(VoraInput::Enabled());
    EXPECT_TRUE(logs.Contains("No input system"));
}

}  // namespace
}  // namespace vora
