/*
 * A loaded level sets how many stars show, none of them lit, or hides them all when it has no
 * config; later changes pass their counts straight through.
 */
#include "gameplay/hud/gameplay_stars_mediator.hpp"

namespace vora {

void GameplayStarsMediator::OnRegister() {
    // No level yet: no stars.
    view->SetStars(0, 0);
    connections += gameplayLoaded->AddListener([this](const Tuple<int, int>& level) {
        const LevelConfig* config = levelPacksConfig->GetLevel(level);
        view->SetStars(0, config ? config->stars : 0);
    });
    connections +=
        starsChanged->AddListener([this](int stars, int maxStars) { view->SetStars(stars, maxStars); });
}

}  // namespace vora
