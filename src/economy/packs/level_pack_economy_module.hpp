#pragma once
// The pack economy: its config (prices, rewards, unlock flags, the currency a star pays) and the
// policies of progression and the level reward built on it, the locked-pack window with its two
// unlocks, the pack reward window with its double, the reward's payment, and the gameplay flow's
// pack-reward and pack-completed hooks. Scripts open the windows by name ("pack-locked N",
// "pack-reward N", N the pack's number).
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The pack economy's module.
class LevelPackEconomyModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;

private:
    ConnectionGroup connections_;
};

}  // namespace vora
