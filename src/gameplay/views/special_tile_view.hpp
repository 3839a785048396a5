#pragma once
// Wireless, star and forced-colour tiles: a symbol drawn over the connections.
#include "gameplay/views/tile_view.hpp"

namespace vora {

/// The view of a wireless, star or forced-colour tile.
class SpecialTileView : public TileView {
public:
    explicit SpecialTileView(TileType type) : TileView(type) {}

    Transform* specialTransform = nullptr;
    SpriteRenderer* specialRenderer = nullptr;
    /// The symbol's colour while the tile carries no energy.
    Color specialSpriteOffColor = Color::White();

    void AnimateConflicted() override;
    void DeenergizeWin() override;
    void KillAnimations(bool complete = false) override;
    void ApplySpriteRotation(float rot) override;
    void HandleSounds() override;
    float Win(Color color) override;
    float Energize(Color color, bool animate) override;
    float Deenergize(Color color, bool animate) override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
