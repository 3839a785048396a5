// UrlButton, ScrollToTop, FrameworkEventSystem and iPhoneX.
#include <gtest/gtest.h>

#include "engine/scene/scroll_view.hpp"
#include "framework/views/view_fixture.hpp"
#include "ui/utils/framework_event_system.hpp"
#include "ui/utils/iphone_x.hpp"
#include "ui/utils/scroll_to_top.hpp"
#include "ui/utils/url_button.hpp"

namespace vora {
namespace {

class SceneUtilitiesTest : public testing::ViewTest {};

// Follows the link through the button's two ways of being fired: a tap on the image, and a direct
// dispatch of its click signal.
TEST_F(SceneUtilitiesTest, UrlButtonOpensItsLinkWhileActive) {
    NullLinkOpener opener;
    UiImage& image = Box("Link", MakeCanvas().Object(), {0, 0, 1080, 1920}, Color::White());
    auto& button = image.Object().AddComponent<UrlButton>();
    button.linkOpener = &opener;
    button.SetUrl("https://example.com/more");
    Tap({10, 10});
    Step();
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.com/more"}));

    // The disabled button must ignore the dispatch, and the enabled one must ignore it while its
    // URL is empty. The list therefore still holds the single entry that the tap produced.
    button.SetEnabled(false);
    button.OnClick.Dispatch();
    button.SetEnabled(true);
    button.SetUrl("");
    button.OnClick.Dispatch();
    EXPECT_EQ(opener.Opened().size(), 1u);
}

TEST_F(SceneUtilitiesTest, ScrollToTopScrollsAfterItsDelay) {
    Canvas& canvas = MakeCanvas();
    UiImage& viewport = Box("Viewport", canvas.Object(), {0, 0, 1080, 1000}, Color::White());
    SceneObject& listObject = Make("Content", &viewport.Object());
    auto& content = listObject.AddComponent<RectTransform>();
    // Both vertical anchors and the pivot sit at the viewport's top edge, so the height is the
    // size delta alone: 3000 units of content in a viewport of 1000, which leaves 2000 to scroll.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    // The object sleeps while its components are added, so the content and the delay are already
    // in place when it becomes active.
    viewport.Object().SetActive(false);
    auto& scroll = viewport.Object().AddComponent<ScrollView>();
    scroll.content = &content;
    viewport.Object().AddComponent<ScrollToTop>().delay = 0.5f;
    viewport.Object().SetActive(true);
    // Position 0 is the bottom and 1 the top, so starting at 0 makes the later jump visible. After
    // 0.3 s the 0.5 s delay still holds; after 0.6 s it has passed.
    scroll.SetVerticalNormalizedPosition(0.0f);
    StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(SceneUtilitiesTest, FrameworkEventSystemStaysAloneAcrossSceneLoads) {
    engine.Scenes().RegisterScene("Gameplay", [](SceneManager& scenes) {
        scenes.CreateObject("SceneEvents").AddComponent<FrameworkEventSystem>();
    });
    SceneObject& kept = Make("Events");
    // The survivor already exists when the Gameplay scene builds a second event system, so the
    // load forces a choice between the two.
    kept.MarkSurviveSceneLoads();
    auto& own = kept.AddComponent<FrameworkEventSystem>();
    engine.Scenes().LoadSceneAsync("Gameplay");
    StepFrames(2);
    // The newcomer has to give way. Comparing addresses, not just a count, proves that the
    // surviving component is the original one.
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<FrameworkEventSystem>(true),
              (std::vector<FrameworkEventSystem*>{&own}));
}

TEST_F(SceneUtilitiesTest, NotchDecorationRemovesItself) {
    Make("Notch").AddComponent<iPhoneX>();
    Step();
    EXPECT_EQ(engine.Scenes().FindObject("Notch"), nullptr);
}

}  // namespace
}  // namespace vora
