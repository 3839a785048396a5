/*
 * Lets the keyboard pick a tile and act on it, with a ring drawn around the tile in focus. Tiles
 * are measured in screen pixels, taken afresh from the level and its camera at each use, so only
 * the focused tile's id is kept between calls. The mediator turns keys into focus moves, simulated
 * touches or a direct turn back, and LateUpdate places the ring from the same measurements.
 */
#include "gameplay/hud/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/transform.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "ui/kit/ui_images.hpp"

namespace vora {
namespace {

constexpr Color kRingColor{255, 255, 255, 230};

}  // namespace

// Projects two opposite corners and the centre of each tile's collider through the gameplay
// camera. The result is empty while there is no level or no camera, and callers take that as no
// focus.
std::vector<KeyboardFocusView::Spot> KeyboardFocusView::Spots() const {
    std::vector<Spot> spots;
    SceneManager& scenes = Scenes();
    auto* level = scenes.FindObjectOfType<LevelView>();
    auto* gameplayCamera = scenes.FindObjectOfType<GameplayCamera>();
    Camera* camera = gameplayCamera ? gameplayCamera->GetCamera() : nullptr;
    if (!level || !camera) return spots;
    for (const auto& [id, tile] : level->tiles) {
        if (!tile || tile->IsDestroyed()) continue;
        auto* collider = tile->Object().GetComponent<BoxCollider2D>();
        auto* transform = tile->Object().GetComponent<Transform>();
        if (!collider || !transform) continue;
        const Vec2 half = collider->size * 0.5f;
        const FPoint a = camera->WorldToScreenPoint(transform->TransformPoint(collider->offset - half));
        const FPoint b = camera->WorldToScreenPoint(transform->TransformPoint(collider->offset + half));
        const FPoint c = camera->WorldToScreenPoint(transform->TransformPoint(collider->offset));
        // The corners can land in either order on the screen, hence the absolute values: x at 180
        // and 100 still gives a width of 80.
        spots.push_back({id, c, {std::abs(b.x - a.x), std::abs(b.y - a.y)}});
    }
    return spots;
}

// Returns a pointer into `spots`, valid only as long as the caller keeps that vector. If the
// focused tile is gone, the focus moves to the first tile and is stored, so this is more than a
// lookup.
const KeyboardFocusView::Spot* KeyboardFocusView::Focused(const std::vector<Spot>& spots) {
    if (spots.empty()) return nullptr;
    if (focused_)
        for (const Spot& spot : spots)
            if (spot.id == *focused_) return &spot;
    // The first tile: the top row's leftmost (rows told apart by half a tile).
    const Spot* first = &spots.front();
    // With tiles 80 high the row gap is 40: against a first tile at y 100, one at y 50 is a higher
    // row and wins, while one at y 130 counts as the same row and wins only if it lies further
    // left.
    for (const Spot& spot : spots) {
        const float rowGap = std::max(1.0f, spot.size.y * 0.5f);
        if (spot.centre.y < first->centre.y - rowGap ||
            (std::abs(spot.centre.y - first->centre.y) <= rowGap && spot.centre.x < first->centre.x))
            first = &spot;
    }
    focused_ = first->id;
    return first;
}

// The next lookup then starts at the first tile; otherwise a tile of the new level with the same
// id would inherit the focus.
void KeyboardFocusView::ResetFocus() {
    focused_.reset();
}

// Expects one of `dx` and `dy` to be 0 and the other 1 or -1, with y growing downwards as on the
// screen. With no focus yet it starts from the first tile and moves on from there.
bool KeyboardFocusView::MoveFocus(int dx, int dy) {
    const std::vector<Spot> spots = Spots();
    const Spot* from = Focused(spots);
    if (!from) return false;
    const Spot origin = *from;
    const Spot* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Spot& spot : spots) {
        if (spot.id == origin.id) continue;
        const float along = (spot.centre.x - origin.centre.x) * static_cast<float>(dx) +
                            (spot.centre.y - origin.centre.y) * static_cast<float>(dy);
        const float across = std::abs((spot.centre.x - origin.centre.x) * static_cast<float>(dy) +
                                      (spot.centre.y - origin.centre.y) * static_cast<float>(dx));
        const float step = dx != 0 ? origin.size.x : origin.size.y;
        // Drops tiles behind the origin and those level with it: less than half a tile's size
        // ahead does not count as that way.
        if (along < step * 0.5f) continue;
        // The nearest tile that way, in its line first.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = &spot;
        }
    }
    // At the board's edge the focus stays where it is; it does not wrap round.
    if (!best) return false;
    focused_ = best->id;
    return true;
}

std::optional<int> KeyboardFocusView::FocusedTile() {
    const std::vector<Spot> spots = Spots();
    const Spot* spot = Focused(spots);
    return spot ? std::optional<int>(spot->id) : std::nullopt;
}

std::optional<FPoint> KeyboardFocusView::FocusedPoint() {
    const std::vector<Spot> spots = Spots();
    const Spot* spot = Focused(spots);
    return spot ? std::optional<FPoint>(spot->centre) : std::nullopt;
}

void KeyboardFocusView::LateUpdate() {
    if (!ring) return;
    // With the ring hidden the list is empty, so Focused returns null and picks no tile, and the
    // board is not measured for nothing.
    const std::vector<Spot> spots = ringShown_ ? Spots() : std::vector<Spot>();
    const Spot* spot = Focused(spots);
    Canvas* canvas = Object().GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    const float scale = root ? root->ScaleFactor() : 1.0f;
    RectTransform* rect = ring->Object().GetComponent<RectTransform>();
    const bool show = spot && rect && scale > 0.0f;
    if (ring->Enabled() != show) ring->SetEnabled(show);
    if (!show) return;
    // The board's picture fills the screen's rectangle one to one: a screen pixel of the picture is
    // the same place in the rectangle, measured from its top left.
    rect->SetAnchoredPosition({spot->centre.x / scale, -spot->centre.y / scale});
    const float pad = 1.08f;
    // The ring is 8% larger than the tile, so a tile of 100 units gets a ring of 108.
    rect->SetSizeDelta({spot->size.x * pad / scale, spot->size.y * pad / scale});
}

void KeyboardFocusMediator::OnRegister() {
    connections += inputMap->Bind({Key::Left}, "KeyboardFocusMediator", [this] { Move(-1, 0); });
    connections += inputMap->Bind({Key::Right}, "KeyboardFocusMediator", [this] { Move(1, 0); });
    connections += inputMap->Bind({Key::Up}, "KeyboardFocusMediator", [this] { Move(0, -1); });
    connections += inputMap->Bind({Key::Down}, "KeyboardFocusMediator", [this] { Move(0, 1); });
    connections += inputMap->Bind({Key::Space}, "KeyboardFocusMediator", [this] { Press(); });
    connections += inputMap->Bind({Key::Enter}, "KeyboardFocusMediator", [this] { Press(); });
    // Shift gives this press a code of its own, so it does not clash with plain Space.
    connections += inputMap->Bind({Key::Space, true}, "KeyboardFocusMediator", [this] { TurnBack(); });
    connections += gameplayLoaded->AddListener([this](const Tuple<int, int>&) { view->ResetFocus(); });
}

// The ring is shown even if the focus could not move, so the player sees where it is.
void KeyboardFocusMediator::Move(int dx, int dy) {
    view->MoveFocus(dx, dy);
    view->ShowRing();
}

// Sends a touch down and up at the tile's centre under a pointer id of its own, so the press goes
// through the input system like a tap. Both halves are needed, or that pointer would stay down.
void KeyboardFocusMediator::Press() {
    view->ShowRing();
    const std::optional<FPoint> point = view->FocusedPoint();
    InputSystem* input = InputSystem::Current();
    if (!point || !input) return;
    input->PointerDown(kKeyPointerId, *point);
    input->PointerUp(kKeyPointerId, *point);
}

// Goes to the controller by tile id, without a simulated touch.
void KeyboardFocusMediator::TurnBack() {
    view->ShowRing();
    const std::optional<int> tile = view->FocusedTile();
    GameplayController* controller = GameplayController::Playing();
    if (tile && controller) controller->TurnBack(*tile);
}

KeyboardFocusView& AddKeyboardFocus(SceneObject& screen, const UiSprites& sprites) {
    SceneObject& object = AddStretched(screen, "KeyboardFocus").Object();
    RectTransform& ringRect = AddRect(object, "Ring", {0, 1}, {0, 1}, {0, 0}, {0, 0});
    // The centre pivot makes the position set in LateUpdate the ring's middle, which has to lie on
    // the tile's centre.
    ringRect.SetPivot({0.5f, 0.5f});
    UiImage& ring = AddImage(ringRect.Object(), sprites.Get("focus_ring", 96), kRingColor);
    // Stays off until LateUpdate has a focused tile to put it on.
    ring.SetEnabled(false);
    auto& view = object.AddComponent<KeyboardFocusView>();
    view.ring = &ring;
    return view;
}

}  // namespace vora
