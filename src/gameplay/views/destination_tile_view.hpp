#pragma once
// A destination: a socket that lights in the arriving colour and rings out on the win, with a
// burst of sparks in the colour it is lit in.
#include "engine/scene/particle_system.hpp"
#include "gameplay/views/tile_view.hpp"

namespace vora {

/// The view of a destination tile.
class DestinationTileView : public TileView {
public:
    DestinationTileView() : TileView(TileType::Destination) {}

    SpriteRenderer* winRenderer = nullptr;
    Transform* winTransform = nullptr;
    /// The sparks the win throws out of the socket; sizes and speeds in cells.
    ParticleSystem* winBurst = nullptr;
    SpriteRenderer* specialBackgroundOnRenderer = nullptr;
    SpriteRenderer* specialBackgroundOffRenderer = nullptr;
    SpriteRenderer* specialForegroundRenderer = nullptr;
    Transform* specialBackgroundTransform = nullptr;
    Transform* connectionsRotationTransform = nullptr;
    /// The shape of the tile's colour, upright whatever the turn; empty unless the skin has symbols.
    SpriteRenderer* symbolRenderer = nullptr;
    Color backgroundColor = Color::Black();
    /// The wanted colour, shown while the socket is empty.
    Color specialSpriteOffColor = Color::White();
    float glowAlpha = 0.35f;

    void AnimateConflicted() override;
    void DeenergizeWin() override;
    void KillAnimations(bool complete = false) override;
    float ApplyRotation(bool animate) override;
    void HandleSounds() override;
    float EnergizeConflicted(const std::vector<Color>* colors, bool conflicted) override;
    float Win(Color color) override;
    float Energize(Color color, bool animate) override;
    float Deenergize(Color color, bool animate) override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    /// Throws the sparks in `color`, sized for the drawn cell.
    void PlayWinBurst(Color color);
};

}  // namespace vora
