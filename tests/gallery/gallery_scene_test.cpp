/*
 * Builds the gallery on a 540x960 screen and drives it with synthetic pointer events in frames of
 * 1/60 s. A test calls Build() first, finds elements by name or through the scene's accessors,
 * converts their rectangles to screen points and taps there. It then steps frames and reads the
 * result from the window model, the scroll view, the particles or the scene objects. Tweens
 * advance only through a hook on the engine loop, so animations move when a test steps and at no
 * other time.
 */
#include "app/gallery/gallery_scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/gallery/gallery_layout.hpp"
#include "app/gallery/gallery_window.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/screen_safe_area.hpp"

namespace vora::testing {
namespace {

namespace layout = gallery_layout;

/// The gallery built without sprites on a 540x960 screen, with input and tweens on the manual clock.
class GalleryTest : public SceneTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    GalleryTest() {
        engine.GetScreen().SetSize(540, 960);
        // Nothing else updates the tween engine. The hook passes on both the scaled and the
        // unscaled frame time.
        tweenHook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
    }
    ~GalleryTest() override {
        // The scene's views hold the gallery's context, so they go first.
        engine.Scenes().DestroyAll();
        gallery.reset();
        // The safe area is set through a static call and would outlive this fixture, so a notch
        // set by one test would shift the layout of the next.
        ScreenSafeArea::Set(std::nullopt);
    }

    // Must run before anything else touches gallery, which is null until then. The scene gets a
    // raw pointer to the fixture's tween engine.
    void Build() {
        GalleryServices services;
        services.tweens = &tweens;
        gallery = std::make_unique<GalleryScene>(std::move(services));
        gallery->Build(engine.Scenes());
        StepFrames(2, kFrame);
    }
    /// Where the centre of an interface element is on the screen.
    FPoint ScreenCentre(SceneObject& object) {
        // Neither lookup is checked: the object needs a RectTransform and a Canvas at or above it.
        // The root canvas supplies the conversion, so elements in nested canvases work too.
        auto* rect = object.GetComponent<RectTransform>();
        const Vec2 p = object.GetComponentInParent<Canvas>()->RootCanvas()->CanvasToScreen().Apply(
            rect->GetWorldRect().Center());
        return {p.x, p.y};
    }
    // Press and release fall in separate frames, so a tap takes two frames of test time.
    void Tap(FPoint at) {
        input.PointerDown(0, at);
        Step(kFrame);
        input.PointerUp(0, at);
        Step(kFrame);
    }
    Rect2D WorldRect(const std::string& name) {
        return engine.Scenes().FindObject(name)->GetComponent<RectTransform>()->GetWorldRect();
    }

    TweenEngine tweens;
    InputSystem input{engine};
    std::unique_ptr<GalleryScene> gallery;

private:
    // The last member is destroyed first, while the tween engine its callback uses still exists.
    Connection tweenHook_;
};

TEST_F(GalleryTest, ContentKeepsOutOfTheUnsafeEdges) {
    Build();
    const Rect2D titleFull = WorldRect("Title");
    const Rect2D footerFull = WorldRect("Footer");
    const Vec2 tilesFull = gallery->TileRoot().GetComponent<Transform>()->WorldPosition();

    // A 60 px notch at the top and a 30 px bar at the bottom; the canvas has 2 units a pixel.
    ScreenSafeArea::Set(Rect{0, 60, 540, 870});
    // The rectangle above leaves 960 - 60 - 870 = 30 px at the bottom. Going one pixel taller and
    // back gives two real size changes and ends at the size the first positions were measured at,
    // so the two sets compare.
    engine.GetScreen().SetSize(540, 961);  // the safe area follows screen changes
    Step(kFrame);
    engine.GetScreen().SetSize(540, 960);
    Step(kFrame);

    // The 60 px notch is 120 canvas units and moves the title down, y pointing up here; the 30 px
    // bar lifts the footer by 60 units.
    EXPECT_NEAR(WorldRect("Title").YMax(), titleFull.YMax() - 120, 0.5f);
    EXPECT_NEAR(WorldRect("Footer").y, footerFull.y + 60, 0.5f);
    // The world-space tiles follow their strip: 120 canvas units are 1.2 world units.
    EXPECT_NEAR(gallery->TileRoot().GetComponent<Transform>()->WorldPosition().y, tilesFull.y - 1.2f, 0.01f);
}

TEST_F(GalleryTest, WindowOpensFromItsButtonAndClosesOnTheLayerOrItsCloseButton) {
    Build();
    WindowModel& windows = gallery->Windows();
    ASSERT_EQ(windows.GetTop(), nullptr);

    Tap(ScreenCentre(gallery->OpenButton().Object()));
    StepFrames(30, kFrame);
    Window* opened = windows.GetTop();
    ASSERT_NE(dynamic_cast<GalleryWindow*>(opened), nullptr);

    Tap(ScreenCentre(opened->Object()));  // the panel itself keeps the window open
    EXPECT_EQ(windows.GetTop(), opened);
    Tap({270, 40});  // the dimming layer over the title
    // The model gives up the window within the tap's two frames. The 30 frames that follow are
    // half a second for the closing to play out before the window is opened again.
    EXPECT_EQ(windows.GetTop(), nullptr);
    StepFrames(30, kFrame);

    Tap(ScreenCentre(gallery->OpenButton().Object()));
    StepFrames(30, kFrame);
    ASSERT_NE(windows.GetTop(), nullptr);
    Tap(ScreenCentre(*windows.GetTop()->Object().Scenes().FindObject("Close")));
    EXPECT_EQ(windows.GetTop(), nullptr);
}

TEST_F(GalleryTest, ListScrollsOnADrag) {
    Build();
    ScrollView& list = gallery->List();
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1.0f);
    // The range is the height of all rows less the height of the visible list, which is how far
    // the content can travel.
    EXPECT_NEAR(
        list.ScrollRange(),
        layout::kListRows * layout::kRowHeight - list.Object().GetComponent<RectTransform>()->Size().y, 0.5f);
    input.PointerDown(0, {270, 600});
    Step(kFrame);
    // Ten moves of 20 px, one a frame, take the pointer from 600 to 400. Screen y grows downwards,
    // so this drags the content up and the position falls from 1, the top.
    for (float y = 580; y >= 400; y -= 20) {
        input.PointerMove(0, {270, y});
        Step(kFrame);
    }
    input.PointerUp(0, {270, 400});
    Step(kFrame);
    EXPECT_LT(list.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(GalleryTest, BurstRepeatsFromItsSeeds) {
    Build();
    // Collects positions system by system in stored order, so the same index means the same
    // particle in both bursts.
    auto positions = [this] {
        std::vector<Vec2> all;
        for (ParticleSystem* system : gallery->BurstSystems())
            for (const Particle& p : system->Particles()) all.push_back(p.position);
        return all;
    };
    EXPECT_TRUE(positions().empty()) << "nothing bursts before the button is pressed";
    Tap(ScreenCentre(gallery->BurstButton().Object()));
    StepFrames(10, kFrame);
    const std::vector<Vec2> first = positions();
    ASSERT_FALSE(first.empty());
    StepFrames(120, kFrame);  // every particle has died
    EXPECT_TRUE(positions().empty());

    gallery->Burst();
    StepFrames(11, kFrame);  // the button's click came one frame after its press
    const std::vector<Vec2> second = positions();
    // Equal sizes are asserted first because the loop indexes both vectors by the size of the
    // first.
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(second[i].x, first[i].x) << i;
        EXPECT_FLOAT_EQ(second[i].y, first[i].y) << i;
    }
}

TEST_F(GalleryTest, ToggleFlipsOnATapAndShowsItsState) {
    Build();
    VoraToggle& toggle = gallery->Toggle();
    EXPECT_FALSE(toggle.IsActive());
    Tap(ScreenCentre(toggle.Object()));
    EXPECT_TRUE(toggle.IsActive());
    // No frames run beyond the tap's own two, so the label has to change together with the toggle.
    EXPECT_EQ(engine.Scenes().FindObject("State")->GetComponent<UiText>()->text, "On");
}

}  // namespace
}  // namespace vora::testing
