#pragma once
// Decides what the player sees first once the application context has started.
#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "framework/core/icontext_initializer.hpp"

namespace vora {

/// The game's context initializer.
class FrameworkContextInitializer : public IContextInitializer {
public:
    Injector* injectionBinder = nullptr;
    VORA_INJECT(injectionBinder)

    void InitializeContext() override;

private:
    Connection focusSubscription_;
    ConnectionGroup connections_;
};

}  // namespace vora
