#pragma once
// The game's analytics back end: the engine's event call, which records each event in the local
// event store (engine/platform/analytics_event_store), with the saved user properties attached to
// every event as string parameters. An event that skips this back end is recorded too, without
// the user properties and marked "excluded", so the store holds the whole run and shows what the
// back end did not receive. The properties persist as JSON under
// "Analytics.UserProperties", so the A/B group of the last run comes with the first event of the
// next one.
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "framework/persistence/json_save.hpp"
#include "services/analytics/ianalytics_service.hpp"

namespace vora {

/// One user property.
struct EngineUserProperty {
    std::string name;
    std::string value;
    VORA_JSON(EngineUserProperty, name, value)
};

/// The saved user properties, in the order they were first set.
struct EngineUserProperties {
    std::vector<EngineUserProperty> properties;
    VORA_JSON(EngineUserProperties, properties)
};

/// The engine analytics back end.
class EngineAnalyticsService : public IAnalyticsService, public JSONSave<EngineUserProperties> {
public:
    /// The ServiceID: events that call DontLogTo with it skip this back end.
    static constexpr const char* kServiceID = "EngineAnalytics";
    static constexpr const char* kSaveKey = "Analytics.UserProperties";

    /// `store` and `events` must outlive the service.
    EngineAnalyticsService(PreferencesStore& store, AnalyticsEventStore& events);

    /// Adds every user property to the event (as strings), then records the event.
    void LogEvent(AnalyticsEvent& e) override;
    /// Replaces the property of that name or appends it, then saves.
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string ServiceID() const override { return kServiceID; }
    /// Records the event as skipped ("excluded": its exclusion list), without the user properties.
    void Skipped(const AnalyticsEvent& e) override;
    using IAnalyticsService::LogEvent;

private:
    AnalyticsEventStore& events_;
};

}  // namespace vora
