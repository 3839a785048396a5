#pragma once
// What the tab bar and the gameplay tab's counter need of the first-time tutorial: whether the
// player is still in the opening tutorial levels. The tutorial model implements it; a context
// without it has no tutorial.
namespace vora {

/// Reads the first-time tutorial's state.
class IFTUEState {
public:
    virtual ~IFTUEState() = default;
    /// True while the player is in the opening tutorial levels of the first pack.
    virtual bool IsFTUE() const = 0;
};

}  // namespace vora
