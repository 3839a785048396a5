#pragma once
// Binds the markers: SkinNotificationModel ("TabNotifications.SkinNotified") as one instance and the
// daily spin, free currency and skin markers to their mediators. The markers themselves are built by
// the screens they sit on (AddUINotification, AddTabNotification).
#include "framework/core/context_module.hpp"

namespace vora {

class TabNotificationsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
