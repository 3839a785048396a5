#pragma once
// What the gameplay toggle needs of the gameplay flow: whether a level was chosen yet, and the
// notice to show when none was. The gameplay flow binds its implementation (GameplayTabGate).
namespace vora {

/// Guards the switch to the gameplay tab.
class IGameplayTabGate {
public:
    virtual ~IGameplayTabGate() = default;
    /// False while no level was chosen (the current level is (-1, -1)).
    virtual bool HasCurrentLevel() const = 0;
    /// Shown instead of the switch when no level was chosen (the locked-pack notice for pack -1).
    virtual void ShowNoLevelNotice() = 0;
};

}  // namespace vora
