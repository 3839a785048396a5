/*
 * Feeds pointer and key events into an input system and checks which objects its raycasts hit and
 * which handlers hear about them. Pointer calls are queued and handled in the next frame's Input
 * phase, so a test queues a gesture, steps once, and compares what the Recorders wrote to a log.
 * Two coordinate systems meet here: pointer positions are screen pixels with y down, while canvas
 * boxes are in canvas units with y up, ten units to a pixel.
 */
#include "engine/scene/input_system.hpp"

#include <gtest/gtest.h>

#include "engine/render/null_render_device.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/forwarding_raycaster.hpp"
#include "engine/scene/physics2d_raycaster.hpp"
#include "engine/scene/pointer_events.hpp"
#include "engine/scene/raw_image.hpp"
#include "engine/scene/transform.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

using Log = std::vector<std::string>;

/// Writes every pointer event it hears as "name:event".
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // Holds a reference to the log, which has to outlive the events it may still hear.
    Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("end"); }

private:
    void Write(const char* what) { log_.push_back(name_ + ":" + what); }
    Log& log_;
    std::string name_;
};

class InputSystemTest : public testing::SceneTest {
protected:
    std::vector<std::string> Names(FPoint at) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : input_.RaycastAll(at)) names.push_back(hit.object->Name());
        return names;
    }
    /// A camera at the origin, 10 pixels a unit, with a collider raycaster.
    Camera& MakeCamera(const std::string& name) {
        SceneObject& object = Make(name);
        object.AddComponent<Transform>();
        Camera& camera = object.AddComponent<Camera>();
        // 96 pixels from the middle to the edge at 10 pixels a unit are 9.6 units; the world
        // origin lands on pixel {54, 96}.
        camera.orthographicSize = 9.6f;
        object.AddComponent<Physics2DRaycaster>();
        return camera;
    }
    SceneObject& MakeTile(const std::string& name, Vec2 position) {
        SceneObject& object = Make(name);
        object.AddComponent<Transform>(position);
        // With MakeCamera's 10 pixels a unit, the tile is a circle of 10 pixels radius.
        object.AddComponent<CircleCollider2D>().radius = 1.0f;
        return object;
    }

    InputSystem input_{engine};
    Log log_;
};

TEST_F(InputSystemTest, RaycastsInterfaceTopDownBeforeWorldColliders) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 1);
    UiImage& back = Box("Back", low.Object(), {0, 0, 1080, 1920}, Color::White());
    UiImage& front = Box("Front", low.Object(), {540, 0, 540, 1920}, Color::White());
    Box("Overlay", high.Object(), {0, 0, 540, 1920}, Color::White());
    MakeCamera("Camera");
    MakeTile("Tile", {0.6f, 0});

    // Pixel x 20 is canvas x 200, left of Front, which starts at 540, and outside the tile, which
    // spans pixels 50 to 70.
    EXPECT_EQ(Names({20, 96}), (std::vector<std::string>{"Overlay", "Back"}));
    // Pixel x 60 is canvas x 600, past the end of Overlay at 540. Later boxes lie in front of
    // earlier ones of the same canvas, and world colliders come last.
    EXPECT_EQ(Names({60, 96}), (std::vector<std::string>{"Front", "Back", "Tile"}));

    // The group takes what lies below it in the hierarchy out of raycasts, here Overlay.
    high.Object().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Names({20, 96}), (std::vector<std::string>{"Back"}));

    back.raycastTarget = false;
    front.SetEnabled(false);
    EXPECT_EQ(Names({60, 96}), (std::vector<std::string>{"Tile"}));

    low.Object().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // Back would be hit again if the canvas's raycaster were not disabled.
    back.raycastTarget = true;
    EXPECT_EQ(Names({60, 96}), (std::vector<std::string>{"Tile"}));
}

TEST_F(InputSystemTest, ForwardsPointersThroughThePictureIntoAnotherScenesCamera) {
    NullRenderDevice device({.width = kWidth, .height = kHeight});
    Camera& gameplay = MakeCamera("GameplayCamera");
    gameplay.targetTexture = device.CreateTarget(kWidth, kHeight);
    MakeTile("Tile", {0, 0});
    // The camera draws into a texture, so the tile is not on the screen by itself.
    EXPECT_TRUE(Names({54, 96}).empty());

    SceneObject& tab = Make("GameplayTab");
    tab.AddComponent<RectTransform>();
    tab.AddComponent<Canvas>();
    auto& forwarding = tab.AddComponent<ForwardingRaycaster>();
    UiImage& picture = Box("Picture", tab, {0, 0, 1080, 1920}, Color::White());
    Box("HudButton", tab, {0, 1000, 540, 920}, Color::White());  // covers the tile's upper-left part
    forwarding.SetPicture(&picture);
    // With no target raycaster set, the picture is hit like a plain image.
    EXPECT_EQ(Names({54, 96}), (std::vector<std::string>{"Picture"}));

    forwarding.SetTargetRaycaster(gameplay.Object().GetComponent<Physics2DRaycaster>());
    // {58, 98} is 4 and 2 pixels off the tile's centre. A hit in the picture's scene ranks just
    // above the picture and below what covers it, as HudButton shows: pixel {50, 90} is canvas
    // {500, 1020}, inside its box from y 1000 up.
    EXPECT_EQ(Names({58, 98}), (std::vector<std::string>{"Tile", "Picture"}));
    EXPECT_EQ(Names({50, 90}), (std::vector<std::string>{"HudButton", "Tile", "Picture"}));

    // Clicks reach the tile's handlers through the picture.
    Log log;
    // Three units right of the centre is pixel 54 + 30 = 84, where the touch goes.
    MakeTile("Other", {3, 0}).AddComponent<Recorder>(log, "Other");
    input_.PointerDown(0, {84, 96});
    input_.PointerUp(0, {84, 96});
    Step();
    EXPECT_EQ(log, (Log{"Other:enter", "Other:down", "Other:up", "Other:click", "Other:exit"}));

    // Slid half a screen to the right, the picture shows the tile half a screen further right;
    // slid off the screen it takes no touches at all.
    auto* pictureRect = picture.Object().GetComponent<RectTransform>();
    // 540 canvas units are 54 pixels. Pixel 58 now shows what was at pixel 4, where there is no
    // tile; pixel 112 shows what was at 58.
    pictureRect->SetAnchoredPosition(pictureRect->AnchoredPosition() + Vec2{540, 0});
    EXPECT_EQ(Names({58, 98}), (std::vector<std::string>{"Picture"}));
    EXPECT_EQ(Names({58 + 54, 98}), (std::vector<std::string>{"Tile", "Picture"}));
    pictureRect->SetAnchoredPosition(pictureRect->AnchoredPosition() + Vec2{540, 0});
    EXPECT_TRUE(Names({58, 98}).empty());
    pictureRect->SetAnchoredPosition(pictureRect->AnchoredPosition() - Vec2{1080, 0});
    EXPECT_EQ(Names({58, 98}), (std::vector<std::string>{"Tile", "Picture"}));

    engine.Scenes().Destroy(gameplay.Object());
    // The camera's object goes away at the end of this frame; after it the forwarding raycaster
    // reports null and not a stale pointer.
    Step();
    EXPECT_EQ(forwarding.TargetRaycaster(), nullptr);
    EXPECT_EQ(Names({58, 98}), (std::vector<std::string>{"Picture"}));
}

struct PressCase {
    const char* name;
    std::vector<std::pair<char, FPoint>> steps;  // 'd'own, 'm'ove, 'u'p
    Log expected;
};

class PressTest : public InputSystemTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, PressesBecomeClicksOrDrags) {
    Canvas& canvas = MakeCanvas();
    // A fills pixels x 0 to 54 and B the rest, which decides the x values in the cases.
    Box("A", canvas.Object(), {0, 0, 540, 1920}, Color::White()).Object().AddComponent<Recorder>(log_, "A");
    Box("B", canvas.Object(), {540, 0, 540, 1920}, Color::White()).Object().AddComponent<Recorder>(log_, "B");
    for (const auto& [type, at] : GetParam().steps) {
        if (type == 'd') input_.PointerDown(0, at);
        if (type == 'm') input_.PointerMove(0, at);
        if (type == 'u') input_.PointerUp(0, at);
    }
    EXPECT_TRUE(log_.empty());  // nothing before the Input phase
    Step();
    EXPECT_EQ(log_, GetParam().expected);
    EXPECT_EQ(input_.PressedCount(), 0);
}

// A wobble of {5, 2} pixels stays a click, while moves of 10 and 30 pixels start a drag. Once
// begun, a drag stays with the element that was pressed, even while the pointer is over B, and its
// release gives no click. A release over another element with no move before it is neither a drag
// nor a click.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PressTest,
    ::testing::Values(
        PressCase{
            "Tap", {{'d', {10, 10}}, {'u', {10, 10}}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        PressCase{"SmallWobbleIsStillAClick",
                  {{'d', {10, 10}}, {'m', {15, 12}}, {'u', {15, 12}}},
                  {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        PressCase{"Drag",
                  {{'d', {10, 10}}, {'m', {10, 40}}, {'m', {10, 50}}, {'u', {10, 50}}},
                  {"A:enter", "A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:end", "A:exit"}},
        PressCase{"ReleasedOverAnotherElementWithoutMoving",
                  {{'d', {50, 10}}, {'u', {58, 10}}},
                  {"A:enter", "A:down", "A:up", "A:exit"}},
        PressCase{"MovedOffAndBack",
                  {{'d', {50, 10}}, {'m', {60, 10}}, {'m', {50, 10}}, {'u', {50, 10}}},
                  {"A:enter", "A:down", "A:exit", "B:enter", "A:begin", "A:drag", "B:exit", "A:enter",
                   "A:drag", "A:up", "A:end", "A:exit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Child is entered before Parent, the deepest first. Moving on to the parent alone exits just the
// child, since the parent was hovered all along.
TEST_F(InputSystemTest, MouseHoverEntersAndExitsAlongTheHierarchy) {
    Canvas& canvas = MakeCanvas();
    UiImage& parent = Box("Parent", canvas.Object(), {0, 0, 1080, 960}, Color::White());
    parent.Object().AddComponent<Recorder>(log_, "P");
    Box("Child", parent.Object(), {0, 0, 540, 960}, Color::White())
        .Object()
        .AddComponent<Recorder>(log_, "C");

    const auto mouse = PointerKind::Mouse;
    input_.PointerMove(-1, {10, 180}, mouse);  // over the child
    input_.PointerMove(-1, {80, 180}, mouse);  // over the parent only
    // Pixel y 10 is canvas y 1820, above Parent's top edge at 960.
    input_.PointerMove(-1, {80, 10}, mouse);   // over nothing
    Step();
    EXPECT_EQ(log_, (Log{"C:enter", "P:enter", "C:exit", "P:exit"}));

    // A mouse click keeps hovering after the release; a touch does not.
    log_.clear();
    // Pixel x 80 lies right of Child, which ends at pixel 54, so C stays silent.
    input_.PointerDown(-1, {80, 180}, mouse);
    input_.PointerUp(-1, {80, 180}, mouse);
    Step();
    EXPECT_EQ(log_, (Log{"P:enter", "P:down", "P:up", "P:click"}));
}

TEST_F(InputSystemTest, NonInteractableGroupsCatchRaysButSilenceHandlers) {
    Canvas& canvas = MakeCanvas();
    Box("Below", canvas.Object(), {0, 0, 1080, 1920}, Color::White())
        .Object()
        .AddComponent<Recorder>(log_, "Below");
    UiImage& above = Box("Above", canvas.Object(), {0, 0, 1080, 1920}, Color::White());
    above.Object().AddComponent<Recorder>(log_, "Above");
    // The group silences Above's handlers but leaves it in the raycast, so the press does not fall
    // through to Below.
    above.Object().AddComponent<CanvasGroup>().interactable = false;
    input_.PointerDown(0, {10, 10});
    input_.PointerUp(0, {10, 10});
    Step();
    EXPECT_TRUE(log_.empty());
}

TEST_F(InputSystemTest, TheGlobalSwitchReleasesPressesAndDropsPointers) {
    Canvas& canvas = MakeCanvas();
    Box("A", canvas.Object(), {0, 0, 1080, 1920}, Color::White()).Object().AddComponent<Recorder>(log_, "A");
    int backs = 0;
    Connection back = input_.BackPressed().AddListener([&] { ++backs; });

    input_.PointerDown(0, {10, 10});
    // Delivers the press, so the pointer is held down when input is switched off.
    Step();
    input_.SetPointerInputEnabled(false);
    // Checked without another Step: switching off sends up and exit during the call.
    EXPECT_EQ(log_, (Log{"A:enter", "A:down", "A:up", "A:exit"}));  // released, never clicked

    log_.clear();
    // Pointer calls made while input is off are dropped, not stored: after switching on again, the
    // log shows just the new press.
    input_.PointerUp(0, {10, 10});
    input_.PointerDown(0, {10, 10});
    input_.KeyDown(Key::Back);
    Step();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(backs, 1);  // the back key is not a pointer

    input_.SetPointerInputEnabled(true);
    input_.PointerDown(0, {10, 10});
    input_.PointerUp(0, {10, 10});
    back.Disconnect();
    input_.KeyDown(Key::Back);
    Step();
    EXPECT_EQ(log_, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    EXPECT_EQ(backs, 1);
}

TEST_F(InputSystemTest, SwitchingOffInsideAHandlerTakesEffectAfterThatEvent) {
    Canvas& canvas = MakeCanvas();
    SceneObject& button = Box("Button", canvas.Object(), {0, 0, 1080, 1920}, Color::White()).Object();
    auto& events = button.AddComponent<PointerEvents>();
    int clicks = 0;
    Connection down =
        events.Down().AddListener([&](const PointerEventData&) { input_.SetPointerInputEnabled(false); });
    Connection click = events.Click().AddListener([&](const PointerEventData&) { ++clicks; });
    input_.PointerDown(0, {10, 10});
    input_.PointerUp(0, {10, 10});
    Step();
    // The release was already queued when the down handler switched input off; it no longer leads
    // to a click, and the press is let go.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input_.PressedCount(), 0);
    EXPECT_FALSE(input_.PointerInputEnabled());
}

}  // namespace
}  // namespace vora
