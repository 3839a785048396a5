#include "framework/context/framework_context.hpp"

#include <gtest/gtest.h>

#include "framework/context/framework_context_view.hpp"

namespace vora {
namespace {

TEST(FrameworkContextTest, ContextViewBuildsAndStartsTheContext) {
    FrameworkContextView view;
    EXPECT_EQ(view.context(), nullptr);
    view.OnCreate();
    ASSERT_NE(view.context(), nullptr);
    EXPECT_EQ(view.context()->contextView(), &view);
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Launched);
    EXPECT_EQ(view.context()->contextInitializer.injectionBinder, &view.context()->injectionBinder());
}

TEST(FrameworkContextTest, ClearedAutoStartLeavesTheContextWaiting) {
    FrameworkContextView view;
    view.autoStartContext = false;
    view.OnCreate();
    view.OnStart();
    EXPECT_EQ(view.context()->stage(), FrameworkContext::Stage::Constructed);
}

}  // namespace
}  // namespace vora
