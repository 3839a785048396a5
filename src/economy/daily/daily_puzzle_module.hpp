#pragma once
// The puzzle of the day: its model ("DailyPuzzle.Save", the prize and the streak), the command that
// books a win at its winning move, and the mediator of its buttons (the pack list's entry and the
// shop's, see daily_puzzle_template.hpp). Needs the economy model and the local clock
// (EconomyModule) and the pack screens' navigation.
#include "framework/core/context_module.hpp"

namespace vora {

class DailyPuzzleModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
