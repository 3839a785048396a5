#pragma once
// What the gameplay views read from the game around them: the safe area the level is laid out in,
// the active skin, whether hints are on and whether motion is reduced. The gameplay flow installs its host;
// without one the default host answers (the platform safe area, the "default" skin, hints off).
#include <string>

#include "engine/render/geometry.hpp"

namespace vora {

/// The views' window on the game state.
class IGameplayViewHost {
public:
    virtual ~IGameplayViewHost() = default;
    /// Screen pixels (origin top left, y down) the level must fit in.
    virtual Rect SafeArea() const = 0;
    /// Identifier of the active skin of the first skin category.
    virtual std::string CurrentSkin() const = 0;
    /// Whether the hint animation is to be shown.
    virtual bool HintsEnabled() const = 0;
    /// Whether the player asked for reduced motion: turns, the win wave and flash, and the sparks
    /// become instant changes and short fades.
    virtual bool ReducedMotion() const { return false; }
};

/// The platform's safe area, the "default" skin and no hints.
class DefaultGameplayViewHost : public IGameplayViewHost {
public:
    Rect SafeArea() const override;
    std::string CurrentSkin() const override { return "default"; }
    bool HintsEnabled() const override { return false; }
};

/// Process-wide access to the installed host.
class GameplayViewHost {
public:
    /// The installed host, or the default host.
    static const IGameplayViewHost& Current();

    /// Installs a host for its lifetime and restores the previous one afterwards.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(const IGameplayViewHost& host);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const IGameplayViewHost* previous_;
        const IGameplayViewHost* installed_;
    };
};

}  // namespace vora
