#pragma once
// A source: an emitter disc in its colour over the turning connections.
#include "gameplay/views/tile_view.hpp"

namespace vora {

/// The view of a source tile.
class SourceTileView : public TileView {
public:
    SourceTileView() : TileView(TileType::Source) {}

    SpriteRenderer* specialBackgroundRenderer = nullptr;
    SpriteRenderer* specialForegroundRenderer = nullptr;
    Transform* specialBackgroundTransform = nullptr;
    Transform* connectionsRotationTransform = nullptr;
    /// The shape of the tile's colour, upright whatever the turn; empty unless the skin has symbols.
    SpriteRenderer* symbolRenderer = nullptr;
    Color backgroundColor = Color::Black();
    float glowAlpha = 0.35f;

    void DeenergizeWin() override;
    void KillAnimations(bool complete = false) override;
    float ApplyRotation(bool animate) override;
    float Win(Color color) override;
    float Energize(Color color, bool animate) override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
