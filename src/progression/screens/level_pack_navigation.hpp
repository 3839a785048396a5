#pragma once
// What the pack screens ask of the rest of the game: playing a level, the tab switch, the locked
// pack notice, the placement request before a level, and which level is loaded. The gameplay flow
// and the tabs bind their driver; without one the null driver keeps the screens working alone.
#include <optional>

#include "framework/utils/tuple.hpp"

namespace vora {

/// The game's side of the pack screens.
class ILevelPackNavigation {
public:
    virtual ~ILevelPackNavigation() = default;
    /// Loads a level (pack id, level id) in the gameplay.
    virtual void PlayLevel(const Tuple<int, int>& level) = 0;
    /// Switches to the gameplay tab.
    virtual void ShowGameplayTab() = 0;
    /// Offers the locked window of a pack.
    virtual void ShowPackLocked(int packID) = 0;
    /// The placement request made before a chosen level starts.
    virtual void RequestLevelPlacement() = 0;
    /// The level loaded in the gameplay, none before the first one.
    virtual std::optional<Tuple<int, int>> LoadedLevel() const = 0;
};

/// Does nothing; no level is ever loaded.
class NullLevelPackNavigation : public ILevelPackNavigation {
public:
    void PlayLevel(const Tuple<int, int>&) override {}
    void ShowGameplayTab() override {}
    void ShowPackLocked(int) override {}
    void RequestLevelPlacement() override {}
    std::optional<Tuple<int, int>> LoadedLevel() const override { return std::nullopt; }
};

}  // namespace vora
