/*
 * Drives a context view by hand through OnCreate and OnStart and checks how far its context gets.
 * OnCreate makes the context, the test then binds the store, resources, tweens and engine that the
 * launch needs, and OnStart launches it unless autoStartContext is cleared. That order is fixed,
 * because there is no context to bind into before OnCreate. One test goes on to follow a gameplay
 * hook through to the tab signal.
 */
#include "app/framework_context.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/framework_context_view.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/action_extensions.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {
namespace {

using FrameworkContextTest = testing::RuntimeTest;

TEST_F(FrameworkContextTest, ContextViewBuildsAndStartsTheContext) {
    FrameworkContextView view;
    EXPECT_EQ(view.context(), nullptr);
    view.OnCreate();
    ASSERT_NE(view.context(), nullptr);
    // What the platform lends the context before it starts.
    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources;
    TweenEngine tweens;
    view.context()->injectionBinder().Bind<PreferencesStore>().ToValue(store);
    view.context()->injectionBinder().Bind<Resources>().ToValue(resources);
    view.context()->injectionBinder().Bind<TweenEngine>().ToValue(tweens);
    view.context()->injectionBinder().Bind<Engine>().ToValue(engine);
    EXPECT_EQ(view.context()->contextView(), &view);
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Launched);
    // Compares addresses: the initializer must hold the context's own binder, where the bindings
    // above were made.
    EXPECT_EQ(view.context()->contextInitializer.injectionBinder, &view.context()->injectionBinder());
}

// The gameplay flow hands over to the pack list through its hook; the context connects it to
// the tabs.
TEST_F(FrameworkContextTest, TheFlowsPackListHookShowsThePacksTab) {
    FrameworkContextView view;
    view.OnCreate();
    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources;
    TweenEngine tweens;
    Injector& injector = view.context()->injectionBinder();
    injector.Bind<PreferencesStore>().ToValue(store);
    injector.Bind<Resources>().ToValue(resources);
    injector.Bind<TweenEngine>().ToValue(tweens);
    injector.Bind<Engine>().ToValue(engine);
    view.OnStart();
    ASSERT_EQ(view.context()->stage(), FrameworkContext::Stage::Launched);
    std::vector<TabType> asked;
    // Subscribed only after the launch, so a tab request made during start-up is not recorded. The
    // returned handle is kept for the rest of the test to hold the subscription.
    auto listening = injector.Get<ShowTabSignal>().AddListener([&](TabType tab) { asked.push_back(tab); });
    ActionExtensions::Dispatch(injector.Get<GameplayFlowHooks>().ShowLevelPacksTab);
    // Comparing the whole list also catches a second request or another tab.
    EXPECT_EQ(asked, std::vector<TabType>{TabType::LevelPacks});
}

TEST_F(FrameworkContextTest, ClearedAutoStartLeavesTheContextWaiting) {
    FrameworkContextView view;
    // Cleared before either callback runs. Nothing is bound in this test, because the context is
    // never launched.
    view.autoStartContext = false;
    view.OnCreate();
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
}

}  // namespace
}  // namespace vora
