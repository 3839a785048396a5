#pragma once
// The game's side of the pack screens: tab switches and level choices go out as
// the features' signals, looked up when used (they are bound after the screens).
#include <optional>

#include "progression/screens/level_pack_navigation.hpp"

namespace vora {

class Injector;

/// Pack-screen navigation through the context's signals.
class GameLevelPackNavigation : public ILevelPackNavigation {
public:
    void SetInjector(Injector* injector) { injector_ = injector; }
    /// The context's container once the main scene has built it.
    Injector* injector() const { return injector_; }

    void PlayLevel(const Tuple<int, int>& level) override;
    void ShowGameplayTab() override;
    void ShowPackLocked(int packID) override;
    /// Asks for the interstitial of a level choice (`TryShowAdSignal` with `Level`).
    void RequestLevelPlacement() override;
    /// The gameplay's current level once one was chosen.
    std::optional<Tuple<int, int>> LoadedLevel() const override;

private:
    Injector* injector_ = nullptr;
};

}  // namespace vora
