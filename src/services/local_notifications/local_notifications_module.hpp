#pragma once
// Binds the reminder plan: its two configurations, NotificationClickedSignal, the device service and
// the model, which it starts. The platform's notification driver stands in for the recording default
// in the game (app/game_boot).
#include "framework/core/context_module.hpp"

namespace vora {

class LocalNotificationsModule : public ContextModule {
public:
    void MapBindings() override;
    /// Starts the model: the plan is cleared and, when enabled, scheduled.
    void Initialize() override;
};

}  // namespace vora
