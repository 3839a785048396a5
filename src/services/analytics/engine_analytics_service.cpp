/*
 * Appends logged and skipped events to the event store, adding the saved user properties to the
 * logged ones.
 */
#include "services/analytics/engine_analytics_service.hpp"

namespace vora {

EngineAnalyticsService::EngineAnalyticsService(PreferencesStore& store, AnalyticsEventStore& events)
    : JSONSave<EngineUserProperties>(store, kSaveKey), events_(events) {}

void EngineAnalyticsService::LogEvent(AnalyticsEvent& e) {
    // A parameter already on the event wins over a user property of the same name.
    for (const EngineUserProperty& property : save.properties) e.Parameter(property.name, property.value);
    events_.Append(StoredAnalyticsEvent{e.eventName(), e.ParametersJson(), {}});
}

void EngineAnalyticsService::Skipped(const AnalyticsEvent& e) {
    // The list of excluded back ends is stored too, where LogEvent stores an empty one.
    events_.Append(StoredAnalyticsEvent{e.eventName(), e.ParametersJson(), e.excludedServices()});
}

void EngineAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    bool found = false;
    for (EngineUserProperty& property : save.properties)
        if (property.name == name) {
            property.value = value;
            found = true;
        }
    if (!found) save.properties.push_back({name, value});
    // Saves on every call, even when the value is unchanged.
    Save();
}

}  // namespace vora
