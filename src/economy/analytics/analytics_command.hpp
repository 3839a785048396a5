#pragma once
// The bases of the analytics commands. A feature's event joins by one command on the feature's
// signal, bound in AnalyticsModule::MapBindings (see docs/contributing.md):
//
//   class SkinUnlockedAnalyticsCommand : public AnalyticsCommand {
//   public:
//       std::string skinID;
//       VORA_INJECT_DERIVED(AnalyticsCommand, skinID)
//       void Execute() override { LogEvent(AnalyticsEvent::Create("SkinUnlocked").Parameter("skinID",
//       skinID)); }
//   };
//
// and a window's event by one WindowAnalyticsCommand<TheWindow> on WindowShownSignal.
#include <typeinfo>

#include "framework/core/vora_command.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/windows/window.hpp"

namespace vora {

/// Base of every analytics command.
class AnalyticsCommand : public VoraCommand {
public:
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT(analyticsService)

protected:
    void LogEvent(AnalyticsEvent& e) { analyticsService->LogEvent(e); }
    void LogEvent(AnalyticsEvent&& e) { analyticsService->LogEvent(e); }
};

/// On WindowShownSignal: runs ExecuteOnWindow only for a window whose exact class is T.
template <class T>
class WindowAnalyticsCommand : public AnalyticsCommand {
public:
    Window* window = nullptr;
    VORA_INJECT_DERIVED(AnalyticsCommand, window)

    /// The shown window as T.
    T& ShownWindow() { return static_cast<T&>(*window); }

    void Execute() final {
        if (window && typeid(*window) == typeid(T)) ExecuteOnWindow();
    }

protected:
    virtual void ExecuteOnWindow() = 0;
};

}  // namespace vora
