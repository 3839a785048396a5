/*
 * Draws one tile's state with tweens on its renderers and root transform, and turns pointer
 * presses on it into events that carry the tile's id. Initialize sets sprites and rotations and
 * subscribes to the pointer; after that Update works the conflict pulse and the long press, while
 * turns, energy changes, the win and the hint are started by calls from outside. These calls
 * return the seconds a sequence should wait, zero except for an animated turn. Energize lights the
 * tile only if the energized flag was set before it.
 */
#include "gameplay/views/tile_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "gameplay/views/tile_tweens.hpp"

namespace vora {
namespace {

using C = AnimationConstants;

// Works in float so that a falling channel gets a negative step: from 200 to 100 at t = 0.25 gives
// 200 - 25 = 175. With t in 0..1 the result stays between a and b and fits the byte.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

// Without a running engine the time stands at 0, so a held press never becomes long and the
// conflict pulse stays at its first colour.
double GameTime() {
    Engine* engine = Engine::Current();
    return engine ? engine->Loop().Time().time : 0.0;
}

}  // namespace

void TileView::Awake() {
    SceneView::Awake();
    transform = Object().GetComponent<Transform>();
}

void TileView::Update() {
    AnimateConflicted();
    FollowPress();
}

void TileView::FollowPress() {
    if (!pressHeld_) return;
    const double held = GameTime() - pressStart_;
    if (held < kLongPressSeconds) {
        ShowPressRing(static_cast<float>(held / kLongPressSeconds));
        return;
    }
    // Cleared before the event goes out, so one press raises the lock only once however long it is
    // held. The long flag stays set until the next primary press, which makes the click handler
    // ignore this release.
    pressHeld_ = false;
    pressWasLong_ = true;
    ShowPressRing(0.0f);
    LockOccured.Dispatch(id);
}

void TileView::ShowPressRing(float progress) {
    if (!pressRingRenderer) return;
    // A tap is over before the ring shows, so a short press does not flicker.
    const float shown = progress < 0.2f ? 0.0f : progress;
    pressRingRenderer->SetAlpha(shown);
    // The ring grows with its alpha: halfway through the press both follow 0.5, giving a size of
    // 0.6 * (0.4 + 0.3) = 0.42 cells. Below a progress of 0.2, the first 0.1 s, it is fully
    // transparent.
    const float size = kPressRingSize * (0.4f + 0.6f * shown);
    pressRingRenderer->size = Vec2{size, size};
}

void TileView::OnDestroy() {
    // The handlers capture this view, so they are disconnected before anything else is taken down.
    pointerDown_.Disconnect();
    pointerUp_.Disconnect();
    pointerClick_.Disconnect();
    callbackHandlerAttached = false;
    KillAnimations(false);
    DeanimateHint();
    // The win flash scales and the turns rotate transforms that go with the tile.
    TileTweens::KillAllUnder(Object());
    SceneView::OnDestroy();
}

void TileView::energized(bool value) {
    // Only the change from off to on queues the sound; setting true again on a lit tile does not
    // ask for it twice.
    if (value && !energized_) energizeSoundQueued = true;
    energized_ = value;
}

void TileView::Initialize(int tileId, const Sprite& connectionsOnSprite, const Sprite& connectionsOffSprite,
                          bool glows, float spriteRotation, float tileRotation) {
    id = tileId;
    if (connectionsOnRenderer) connectionsOnRenderer->sprite = connectionsOnSprite;
    if (connectionsOffRenderer) connectionsOffRenderer->sprite = connectionsOffSprite;
    glow = glows;
    rotation = tileRotation;
    // Calling Initialize again replaces sprites and rotations but must not subscribe twice, or one
    // click would raise its event twice and turn the tile two steps.
    if (callbacksHandler && !callbackHandlerAttached) {
        pointerDown_ = callbacksHandler->PointerDown.AddListener([this] {
            switch (callbacksHandler->lastButton) {
                case PointerButton::Secondary:
                    TurnBackOccured.Dispatch(id);
                    break;
                case PointerButton::Middle:
                    LockOccured.Dispatch(id);
                    break;
                case PointerButton::Primary:
                    pressHeld_ = true;
                    pressWasLong_ = false;
                    pressStart_ = GameTime();
                    break;
            }
        });
        pointerUp_ = callbacksHandler->PointerUp.AddListener([this] {
            pressHeld_ = false;
            ShowPressRing(0.0f);
        });
        // A short press turns the tile when it is released over it, as a tap feels.
        pointerClick_ = callbacksHandler->PointerClick.AddListener([this] {
            if (callbacksHandler->lastButton != PointerButton::Primary || pressWasLong_) return;
            InputOccured.Dispatch(id);
        });
        callbackHandlerAttached = true;
    }
    ApplySpriteRotation(spriteRotation);
    ApplyRotation(false);
}

float TileView::Rotate(float newRotation) {
    rotation = newRotation;
    return ApplyRotation(true);
}

// Turns every given transform to the stored rotation, skipping null ones. Without animation the
// angle is set silently; an animated turn plays one sound however many transforms take part, and
// returns half its duration so the next step overlaps its second half.
float TileView::TurnTransforms(std::initializer_list<Transform*> transforms, bool animate) {
    // Under reduced motion the tile is at its new quarter at once; the sound still marks the turn.
    const bool turn = animate && !GameplayViewHost::Current().ReducedMotion();
    for (Transform* t : transforms) {
        if (!t) continue;
        if (turn) {
            TileTweens::Kill(t, false);
            TileTweens::Rotation(*t, rotation, C::ROTATION_DURATION);
        } else {
            // Even without a tween of its own, this turn has to stop an earlier one still running,
            // which would otherwise go on writing its old angle over the new one.
            if (animate) TileTweens::Kill(t, false);
            t->SetLocalRotation(rotation);
        }
    }
    if (!animate) return 0.0f;
    PuzzleSounds::Current().PlayRotateSund();
    return turn ? C::ROTATION_DURATION / 2.0f : 0.0f;
}

float TileView::ApplyRotation(bool animate) {
    return TurnTransforms({rootTransform}, animate);
}

void TileView::ApplySpriteRotation(float rot) {
    if (connectionsTransform) connectionsTransform->SetLocalRotation(rot);
}

void TileView::HandleSounds() {
    energizeSoundQueued = false;
}

void TileView::KillAnimations(bool complete) {
    if (connectionsOnRenderer) TileTweens::Kill(connectionsOnRenderer, complete);
    if (connectionsOffRenderer) TileTweens::Kill(connectionsOffRenderer, complete);
    if (glow && glowRenderer) TileTweens::Kill(glowRenderer, complete);
}

float TileView::Energize(Color color, bool animate) {
    // Jumps running tweens to their ends first, so an older fade cannot keep writing to the same
    // renderers as the new one.
    KillAnimations(true);
    const float d = animate ? C::ENERGIZE_DURATION : 0.0f;
    if (energized()) {
        TileTweens::Color(*connectionsOnRenderer, color, d);
        TileTweens::Alpha(*connectionsOffRenderer, 0.0f, d);
        if (glow && glowRenderer) TileTweens::Color(*glowRenderer, color, d);
    }
    return 0.0f;
}

float TileView::Deenergize(Color color, bool animate) {
    KillAnimations(true);
    const float d = animate ? C::DEENERGIZE_DURATION : 0.0f;
    // The mirror of Energize: the off sprite takes the colour while the lit one fades out. It does
    // not look at the energized flag, so the caller decides when the tile goes dark.
    TileTweens::Color(*connectionsOffRenderer, color, d);
    TileTweens::Alpha(*connectionsOnRenderer, 0.0f, d);
    if (glow && glowRenderer) TileTweens::Color(*glowRenderer, Color::Transparent(), d);
    return 0.0f;
}

float TileView::EnergizeConflicted(const std::vector<Color>* colors, bool isConflicted) {
    if (isConflicted) {
        // The pulse writes the lit sprite's colour directly every frame, so tweens on it are ended
        // before the pulse begins. Stopping the pulse leaves the last colour in place until
        // another call changes it.
        KillAnimations(true);
        Conflicted.Dispatch();
    }
    conflictedColors = colors ? *colors : std::vector<Color>{};
    conflicted = isConflicted;
    return 0.0f;
}

Color TileView::PulseColor(const std::vector<Color>& colors) const {
    if (colors.empty()) return Color::Transparent();
    // Only the ends of the list count: three colours pulse between the first and the third, and a
    // single colour gives a steady one.
    const Color& a = colors.front();
    const Color& b = colors.back();
    const float t = energizeConflictedSyncTime;
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

void TileView::AnimateConflicted() {
    // One scene clock for every tile keeps the pulses of all conflicted tiles in step.
    const double t = GameTime();
    // Folds the clock into a wave that runs 0 to 1 and back: a product of 3.5 leaves 1.5, which
    // becomes a phase of 0.5 on the way down.
    const double phase = std::fmod(C::ENERGIZE_CONFLICTED_TIME_MULTIPLIER * t, 2.0);
    energizeConflictedSyncTime = static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
    if (!conflicted) return;
    connectionsOnRenderer->color = PulseColor(conflictedColors);
    // Runs every frame, so the fade starts only while the glow is visible and no tween holds it;
    // otherwise it would be restarted each frame.
    if (glow && glowRenderer && glowRenderer->color.a > 0 && !TileTweens::IsTweening(glowRenderer))
        TileTweens::Alpha(*glowRenderer, 0.0f, C::CONFLICT_FADE_DURATION);
}

float TileView::Win(Color color) {
    DeanimateHint();
    // The win flash starts in the frame the last energize began: settle those colours first, or the
    // flash would return to a colour the tile only had half-way. Subclasses settle their own renderers
    // before adding their flash tweens, so only the base renderers are settled here.
    TileView::KillAnimations(true);
    // The flash restarts the scale only: a turn under way (the winning tap's) ends on its quarter.
    // Under reduced motion the tile does not grow; the flash of colour alone shows the win.
    TileTweens::KillScale(*rootTransform);
    if (!GameplayViewHost::Current().ReducedMotion())
        TileTweens::Scale(*rootTransform, C::WIN_SCALE, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    // Has to be read after the settling above and before the flash tween below, since
    // DeenergizeWin returns the lit sprite and the glow to this colour.
    previousColor = connectionsOnRenderer->color;
    TileTweens::Color(*connectionsOnRenderer, color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    TileTweens::Alpha(*connectionsOffRenderer, 0.0f, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    if (glow && glowRenderer)
        TileTweens::Color(*glowRenderer, color, C::WIN_ENERGIZE_DURATION, Ease::InCubic);
    DeenergizeWin();
    return 0.0f;
}

void TileView::DeenergizeWin() {
    // The return is set up together with the flash and waits out its duration, so the two follow
    // each other without a callback. The off sprite, faded by Win, is not brought back here.
    const float delay = C::WIN_ENERGIZE_DURATION;
    if (!GameplayViewHost::Current().ReducedMotion())
        TileTweens::Scale(*rootTransform, 1.0f, C::WIN_DEENERGIZE_DURATION, Ease::OutQuad, delay);
    TileTweens::Color(*connectionsOnRenderer, previousColor, C::WIN_DEENERGIZE_DURATION, Ease::OutQuad,
                      delay);
    if (glow && glowRenderer)
        TileTweens::Color(*glowRenderer, previousColor, C::WIN_DEENERGIZE_DURATION, Ease::OutQuad, delay);
}

float TileView::AnimateHint() {
    // Ends an earlier pulse first, so repeated hints do not leave two endless sequences writing
    // the same alpha.
    DeanimateHint();
    if (!hintRenderer) return 0.0f;
    hintRenderer->SetAlpha(C::HINT_ALPHA_LOW);
    TweenEngine* engine = ViewTweens::Current();
    if (!engine) return 0.0f;
    SpriteRenderer* r = hintRenderer;
    auto get = [r] { return r->Alpha(); };
    auto set = [r](float a) { r->SetAlpha(a); };
    const float half = C::HINT_ANIMATION_DURATION / 2.0f;
    hintSequence = engine->CreateSequence();
    hintSequence.Append(engine->To(get, set, C::HINT_ALPHA_HIGH, half))
        .Append(engine->To(get, set, C::HINT_ALPHA_LOW, half))
        .SetLoops(-1)
        .SetTarget(this);
    return 0.0f;
}

void TileView::SetLocked(bool value) {
    locked_ = value;
    if (lockRenderer) lockRenderer->SetAlpha(value ? 1.0f : 0.0f);
}

void TileView::DeanimateHint() {
    hintSequence.Kill(false);
    hintSequence = Sequence{};
    if (hintRenderer) hintRenderer->SetAlpha(0.0f);
}

Color TileView::GlowBlend(Color background, float glowAlpha, Color color) {
    // Adds light rather than mixing: background 30 with alpha 0.5 and colour 100 gives 80, while
    // 200 with 0.5 and 200 would give 300 and is held at 255.
    auto channel = [glowAlpha](std::uint8_t b, std::uint8_t c) {
        const float v = static_cast<float>(b) + glowAlpha * static_cast<float>(c);
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    return {channel(background.r, color.r), channel(background.g, color.g), channel(background.b, color.b),
            255};
}

}  // namespace vora
