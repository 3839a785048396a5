/*
 * Checks the two steps by which a context view brings up its context: OnCreate builds it and
 * OnStart launches it, unless autoStartContext was cleared. The objects the context borrows are
 * bound between the two calls.
 */
#include "framework/context/framework_context.hpp"

#include <gtest/gtest.h>

#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "engine/platform/resources.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/context/framework_context_view.hpp"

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
    // The binder belongs to the context, so nothing can be bound before OnCreate. ToValue binds
    // these existing objects instead of having the binder make its own.
    view.context()->injectionBinder().Bind<PreferencesStore>().ToValue(store);
    view.context()->injectionBinder().Bind<Resources>().ToValue(resources);
    view.context()->injectionBinder().Bind<TweenEngine>().ToValue(tweens);
    view.context()->injectionBinder().Bind<Engine>().ToValue(engine);
    EXPECT_EQ(view.context()->contextView(), &view);
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Launched);
    EXPECT_EQ(view.context()->contextInitializer.injectionBinder, &view.context()->injectionBinder());
}

TEST_F(FrameworkContextTest, ClearedAutoStartLeavesTheContextWaiting) {
    FrameworkContextView view;
    // With the flag cleared, OnStart leaves the stage at Constructed, so this test needs no
    // bindings.
    view.autoStartContext = false;
    view.OnCreate();
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
}

}  // namespace
}  // namespace vora
