#pragma once
// An analytics back end, and the composite the game logs through (AnalyticsModel, bound as this).
#include <string>

#include "services/analytics/analytics_event.hpp"

namespace vora {

/// Drivers: AnalyticsModel (the composite), EngineAnalyticsService.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Logs the event. The same object goes to every back end in turn, so what one adds (the user
    /// properties) is seen by the ones after it.
    virtual void LogEvent(AnalyticsEvent& e) = 0;
    /// Sets a user property the back end attaches to its events.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Names the back end for AnalyticsEvent::DontLogTo; empty for the composite.
    virtual std::string ServiceID() const = 0;
    /// Told of an event that excludes this back end (DontLogTo), instead of LogEvent: a back end
    /// that keeps a record of the run may note it as skipped; by default nothing happens.
    virtual void Skipped(const AnalyticsEvent& e) { (void)e; }

    /// Logs a temporary event (`LogEvent(AnalyticsEvent::Create("X").Parameter(...))`).
    void LogEvent(AnalyticsEvent&& e) { LogEvent(static_cast<AnalyticsEvent&>(e)); }
};

}  // namespace vora
