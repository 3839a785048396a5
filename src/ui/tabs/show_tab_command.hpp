#pragma once
// Bound to ShowTabSignal: switches to the requested tab with the slide.
#include "framework/core/vora_command.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class TabModel;

/// Shows the signal's tab, animated.
class ShowTabCommand : public VoraCommand {
public:
    TabModel* tabModel = nullptr;
    TabType tabType = TabType::LevelPacks;
    VORA_INJECT(tabModel, tabType)

    void Execute() override;
};

}  // namespace vora
