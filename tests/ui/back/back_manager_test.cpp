/*
 * Sends the back key through a real input system and checks whose button gets clicked. Buttons
 * from the fixture's helper write their name to one shared log, so after some presses the log
 * shows both who answered and how often. Cases that the log cannot tell apart ask the manager for
 * its top handler instead.
 */
#include "ui/back/back_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/back/back_handler.hpp"

namespace vora {
namespace {

/// A button with a back handler on a canvas; every click is written to the log with its name.
class BackManagerTest : public testing::SceneTest {
protected:
    InputSystem input_{engine};
    std::vector<std::string> log_;
    std::vector<Connection> clicks_;

    // Each button gets the same rectangle, so position never decides between two handlers. The
    // listener copies the name because it runs long after this call has returned.
    BackHandler& Button(const std::string& name, SceneObject& parent) {
        SceneObject& object = Box(name, parent, {0, 0, 100, 100}, testing::kRed).Object();
        auto& button = object.AddComponent<VoraButton>();
        clicks_.push_back(button.OnClick.AddListener([this, name] { log_.push_back(name); }));
        return object.AddComponent<BackHandler>();
    }
    void PressBack() {
        input_.KeyDown(Key::Back);
        Step(0.02);
    }
};

TEST_F(BackManagerTest, TheHandlerDrawnOnTopTakesThePress) {
    // The window's canvas and handler both come first, so neither creation nor registration order
    // can explain its win. Only the canvas order, 50 against 0, can.
    Canvas& windows = MakeCanvas("Windows", 50);
    Canvas& screens = MakeCanvas("Screens", 0);
    Button("Window", windows.Object());
    Button("Screen", screens.Object());
    SceneObject& last = Make("Last", &screens.Object());
    Button("Above", last);  // later in the screens' drawing, still below the window canvas
    PressBack();
    EXPECT_EQ(log_, (std::vector<std::string>{"Window"})) << "one handler, the one on top";
}

TEST_F(BackManagerTest, AtTheSameDepthTheLastRegisteredWins) {
    Canvas& canvas = MakeCanvas();
    SceneObject& shared = Box("Shared", canvas.Object(), {0, 0, 100, 100}, testing::kRed).Object();
    auto& button = shared.AddComponent<VoraButton>();
    clicks_.push_back(button.OnClick.AddListener([this] { log_.push_back("Shared"); }));
    BackHandler& first = shared.AddComponent<BackHandler>();
    BackHandler& second = shared.AddComponent<BackHandler>();
    // Both handlers sit on one button, so a press would log "Shared" whichever won; the manager
    // has to be asked directly.
    EXPECT_EQ(BackManager::Instance().TopHandler(), &second);
    // Enabled again, the first joins the list's end.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(BackManager::Instance().TopHandler(), &first);
}

TEST_F(BackManagerTest, DisabledDestroyedAndUndrawnHandlersTakeNoPress) {
    Canvas& below = MakeCanvas("Below", 0);
    Canvas& above = MakeCanvas("Above", 10);
    Button("Below", below.Object());
    BackHandler& disabled = Button("Disabled", above.Object());
    disabled.SetEnabled(false);
    PressBack();
    BackHandler& gone = Button("Gone", above.Object());
    engine.Scenes().Destroy(gone.Object());
    // A frame passes between the destroy and the press, so this covers a handler already gone.
    Step(0.02);
    PressBack();
    // A canvas switched off (a tab screen that is not shown) is not drawn.
    Button("Hidden", above.Object());
    above.SetEnabled(false);
    PressBack();
    // Three presses give three entries, so no press was lost, doubled or taken by the upper
    // canvas.
    EXPECT_EQ(log_, (std::vector<std::string>{"Below", "Below", "Below"}));
}

TEST_F(BackManagerTest, ANotInteractableButtonIgnoresThePressAndNoHandlerDoesNothing) {
    PressBack();  // nothing registered: nothing happens
    Canvas& canvas = MakeCanvas();
    BackHandler& handler = Button("Button", canvas.Object());
    handler.Object().AddComponent<CanvasGroup>().interactable = false;
    PressBack();
    EXPECT_TRUE(log_.empty());
    handler.Object().GetComponent<CanvasGroup>()->interactable = true;
    PressBack();
    // A single entry also shows that the two earlier presses were not kept and delivered late.
    EXPECT_EQ(log_, (std::vector<std::string>{"Button"}));
}

}  // namespace
}  // namespace vora
