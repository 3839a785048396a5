#pragma once
// The view of one tile: the renderers of its connections (off and energized), glow and hint, the
// transforms its rotation turns, and the tweens that change them. The level view drives it through
// the tile animations. A primary press (a touch, a left click) turns the tile when it is released
// over it; held for kLongPressSeconds it toggles the lock instead, with a ring growing while held.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/views/scene_view.hpp"
#include "gameplay/views/collider2d_callbacks_handler.hpp"
#include "puzzle/tile_type.hpp"

namespace vora {

/// One tile of the level view.
class TileView : public SceneView {
public:
    explicit TileView(TileType type = TileType::Standard) : tileType(type) {}

    int id = 0;
    /// Degrees; negative turns clockwise.
    float rotation = 0.0f;

    SpriteRenderer* connectionsOffRenderer = nullptr;
    SpriteRenderer* connectionsOnRenderer = nullptr;
    Transform* connectionsTransform = nullptr;
    SpriteRenderer* glowRenderer = nullptr;
    SpriteRenderer* hintRenderer = nullptr;
    /// The lock mark, shown while the tile is locked.
    SpriteRenderer* lockRenderer = nullptr;
    /// The ring drawn over the tile while a press is held, growing towards the lock.
    SpriteRenderer* pressRingRenderer = nullptr;
    /// Seconds of game time a primary press is held before it toggles the lock.
    static constexpr double kLongPressSeconds = 0.5;
    /// The ring's size in cells when the press has become long.
    static constexpr float kPressRingSize = 0.6f;
    Collider2DCallbacksHandler* callbacksHandler = nullptr;
    bool callbackHandlerAttached = false;
    /// Turned by the tile's rotation and scaled by the win pulse.
    Transform* rootTransform = nullptr;

    bool conflicted = false;
    std::vector<Color> conflictedColors;
    Color previousColor = Color::White();
    Color previous2Color = Color::White();
    bool energizeSoundQueued = false;
    bool glow = false;
    /// Phase 0..1 of the conflict pulse.
    float energizeConflictedSyncTime = 0.0f;
    /// The running hint pulse, if any.
    Sequence hintSequence;
    /// Own transform, cached when created.
    Transform* transform = nullptr;

    /// Raised with the tile id when a short primary press is released over the tile's collider.
    Event<int> InputOccured;
    /// Raised with the tile id on a right click (turn back), and on a middle click or a primary press
    /// held for kLongPressSeconds (lock).
    Event<int> TurnBackOccured;
    Event<int> LockOccured;
    /// Raised when a conflicted animation starts on the tile.
    Event<> Conflicted;

    TileType tileType;

    bool energized() const { return energized_; }
    /// Switching on from off queues the energize sound.
    void energized(bool value);

    /// Every frame: the conflict pulse.
    virtual void AnimateConflicted();
    /// Returns from the win flash.
    virtual void DeenergizeWin();
    virtual void KillAnimations(bool complete = false);
    /// Applies `rotation`; animated it returns half the turn, when the next step may start.
    virtual float ApplyRotation(bool animate);
    virtual void ApplySpriteRotation(float rot);
    /// Plays the tile type's energize sound when one is queued.
    virtual void HandleSounds();
    /// Starts or stops the conflict pulse between the first and last of `colors`.
    virtual float EnergizeConflicted(const std::vector<Color>* colors, bool conflicted);
    virtual float Win(Color color);
    virtual float Energize(Color color, bool animate);
    virtual float Deenergize(Color color, bool animate);

    /// Stores the sprites and rotations, subscribes to the collider and applies the rotation at once.
    void Initialize(int id, const Sprite& connectionsOnSprite, const Sprite& connectionsOffSprite, bool glow,
                    float spriteRotation, float rotation);
    /// Stores the rotation and turns to it, animated.
    float Rotate(float rotation);
    float AnimateHint();
    /// Shows or hides the lock mark; the tile's energy drawing stays as it is.
    void SetLocked(bool locked);
    bool locked() const { return locked_; }
    void DeanimateHint();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

    /// Energy colour with its glow blended into `background`: background + glowAlpha x colour, opaque.
    static Color GlowBlend(Color background, float glowAlpha, Color color);
    /// The pulse colour at the current phase.
    Color PulseColor(const std::vector<Color>& colors) const;
    /// Rotation tween and sound shared by the subclasses that turn other transforms.
    float TurnTransforms(std::initializer_list<Transform*> transforms, bool animate);

    bool energized_ = false;
    bool locked_ = false;

private:
    /// Grows the press ring while a press is held and raises LockOccured once it has become long.
    void FollowPress();
    void ShowPressRing(float progress);

    Connection pointerDown_;
    Connection pointerUp_;
    Connection pointerClick_;
    /// A primary press is down on the tile and has not become long yet.
    bool pressHeld_ = false;
    /// The current press has become long: its release does not turn the tile.
    bool pressWasLong_ = false;
    double pressStart_ = 0.0;
};

}  // namespace vora
