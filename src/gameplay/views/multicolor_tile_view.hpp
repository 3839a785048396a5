#pragma once
// A multicolour tile: two connection layers crossing each other, each lit in its own colour. The
// energize, de-energize, win, conflict and kill operations take a layer flag (false: layer 1).
#include "gameplay/views/tile_view.hpp"

namespace vora {

/// The view of a multicolour tile.
class MulticolorTileView : public TileView {
public:
    MulticolorTileView() : TileView(TileType::Multicolor) {}

    SpriteRenderer* connections2OffRenderer = nullptr;
    SpriteRenderer* connections2OnRenderer = nullptr;
    Transform* connections2Transform = nullptr;
    bool conflicted2 = false;
    std::vector<Color> conflicted2Colors;

    bool energized2() const { return energized2_; }
    void energized2(bool value);
    /// Sets the flag of one layer.
    void SetLayerEnergized(bool layer2, bool value) { layer2 ? energized2(value) : energized(value); }

    /// The second layer's sprites.
    void InitializeSecondLayer(const Sprite& connectionsOnSprite, const Sprite& connectionsOffSprite);

    void AnimateConflicted() override;
    void KillAnimations(bool complete = false) override { KillAnimations(complete, false); }
    void KillAnimations(bool complete, bool layer2);
    void ApplySpriteRotation(float rot) override;
    float EnergizeConflicted(const std::vector<Color>* colors, bool conflicted) override {
        return EnergizeConflicted(colors, conflicted, false);
    }
    float EnergizeConflicted(const std::vector<Color>* colors, bool conflicted, bool layer2);
    float Win(Color color) override { return Win(color, false); }
    float Win(Color color, bool layer2);
    void DeenergizeWin() override { DeenergizeWin(false); }
    void DeenergizeWin(bool layer2);
    float Energize(Color color, bool animate) override { return Energize(color, animate, false); }
    float Energize(Color color, bool animate, bool layer2);
    float Deenergize(Color color, bool animate) override { return Deenergize(color, animate, false); }
    float Deenergize(Color color, bool animate, bool layer2);

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    SpriteRenderer* On(bool layer2) const { return layer2 ? connections2OnRenderer : connectionsOnRenderer; }
    SpriteRenderer* Off(bool layer2) const {
        return layer2 ? connections2OffRenderer : connectionsOffRenderer;
    }

    bool energized2_ = false;
};

}  // namespace vora
