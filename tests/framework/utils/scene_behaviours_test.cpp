/*
 * Checks small scene behaviours on an engine that is driven by hand. The tests set up a behaviour
 * or a listener, trigger a moment such as a focus change, a scene load, an activation or a frame
 * step, and look at the effect. The moment matters: some effects come at once, others are expected
 * only after a Step.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/runtime/runtime_fixture.hpp"
#include "framework/utils/application_focus_manager.hpp"
#include "framework/utils/dont_destroy_on_load.hpp"
#include "framework/utils/enable_on_awake.hpp"
#include "framework/utils/layout_behaviour.hpp"
#include "framework/utils/set_target_framerate.hpp"

namespace vora {
namespace {

class SceneBehavioursTest : public testing::RuntimeTest {};

TEST_F(SceneBehavioursTest, FocusChangesReachTheListeners) {
    std::vector<bool> seen;
    Event<bool>* focus = ApplicationFocusManager::ApplicationFocusChanged();
    ASSERT_NE(focus, nullptr);
    Connection sub = focus->AddListener([&](bool f) { seen.push_back(f); });
    engine.Loop().SetFocus(false);
    engine.Loop().SetFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(SceneBehavioursTest, DontDestroyOnLoadKeepsTheObject) {
    // The next scene is built by an empty function, so an object found after the load must have
    // survived from before it.
    engine.Scenes().RegisterScene("Next", [](SceneManager&) {});
    SceneObject& kept = engine.Scenes().CreateObject("kept");
    kept.AddComponent<DontDestroyOnLoad>();
    engine.Scenes().CreateObject("dropped");
    engine.Scenes().LoadSceneAsync("Next");
    Step();
    EXPECT_EQ(engine.Scenes().Objects(), (std::vector<SceneObject*>{&kept}));
}

TEST_F(SceneBehavioursTest, SetTargetFramerateAppliesOnStart) {
    auto& setter = engine.Scenes().CreateObject("fps").AddComponent<SetTargetFramerate>();
    setter.targetFramerate = 30;
    // The loop still has its old rate after the field is set; the new one is applied when the
    // behaviour starts in the Step below.
    EXPECT_EQ(engine.Loop().TargetFrameRate(), -1);
    Step();
    EXPECT_EQ(engine.Loop().TargetFrameRate(), 30);
}

TEST_F(SceneBehavioursTest, EnableOnAwakeEnablesItsTarget) {
    SceneObject& root = engine.Scenes().CreateObject("root");
    // Keeping the root inactive holds back Awake until the behaviour field below has been set.
    root.SetActive(false);
    auto& target = root.AddComponent<SetTargetFramerate>();
    target.SetEnabled(false);
    root.AddComponent<EnableOnAwake>().behaviour = &target;
    EXPECT_FALSE(target.Enabled());
    root.SetActive(true);  // Awake runs now
    EXPECT_TRUE(target.Enabled());
}

class CountingLayout : public LayoutBehaviour {
public:
    int layouts = 0;

protected:
    void RefreshLayout() override { ++layouts; }
};

TEST_F(SceneBehavioursTest, LayoutRunsOnTheFirstFrameAndOnEveryScreenChange) {
    engine.GetScreen().SetSize(720, 1280);
    auto& layout = engine.Scenes().CreateObject("layout").AddComponent<CountingLayout>();
    Step();
    EXPECT_EQ(layout.layouts, 1);
    EXPECT_EQ(std::pair(layout.width, layout.height), std::pair(720, 1280));
    // A frame with an unchanged screen must not lay out again.
    Step();
    EXPECT_EQ(layout.layouts, 1);
    engine.GetScreen().SetSize(1280, 720);
    Step();
    // The extra frame shows that one size change causes one layout: the count is 2, not 3.
    Step();
    EXPECT_EQ(layout.layouts, 2);
    EXPECT_EQ(layout.width, 1280);
}

}  // namespace
}  // namespace vora
