#pragma once
// The stars of the heads-up display: as many as the level has, each lit once collected.
#include <vector>

#include "framework/views/scene_view.hpp"
#include "gameplay/hud/gameplay_star.hpp"

namespace vora {

/// Shows the stars collected out of the stars available.
class GameplayStarsView : public SceneView {
public:
    /// The GameplayStar of each child, in child order; collected when the view is created.
    std::vector<GameplayStar*> stars;

    /// Shows the first `maxStars` stars and lights the first `collected` of them.
    void SetStars(int collected, int maxStars);

protected:
    void Awake() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
