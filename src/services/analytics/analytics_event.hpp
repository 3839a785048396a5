#pragma once
// An analytics event: a name, typed parameters in the order they were added, and the back ends
// that must not receive it. Built by chaining:
//
//   analyticsService->LogEvent(AnalyticsEvent::Create("LevelStart")
//                                  .Parameter("packID", 0)
//                                  .Parameter("levelID", 8)
//                                  .DontLogTo(EngineAnalyticsService::kServiceID));
//
// Analytics never throws into the game: a parameter name added twice keeps its first value and logs
// one warning naming the event and the parameter.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// A parameter's value: bool, int, float or string.
using AnalyticsValue = std::variant<bool, int, float, std::string>;

/// The value as the debug line and `vora analytics` print it: "true", "8", "0.5", the text.
std::string AnalyticsValueText(const AnalyticsValue& value);
/// The value as JSON; a float goes as its shortest decimal form (0.1f as 0.1).
Json AnalyticsValueJson(const AnalyticsValue& value);

/// One event to log.
class AnalyticsEvent {
public:
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

    explicit AnalyticsEvent(std::string eventName);
    static AnalyticsEvent Create(std::string eventName) { return AnalyticsEvent(std::move(eventName)); }

    AnalyticsEvent& Parameter(std::string name, bool value) { return Add(std::move(name), value); }
    AnalyticsEvent& Parameter(std::string name, int value) { return Add(std::move(name), value); }
    AnalyticsEvent& Parameter(std::string name, float value) { return Add(std::move(name), value); }
    AnalyticsEvent& Parameter(std::string name, std::string value) {
        return Add(std::move(name), std::move(value));
    }
    AnalyticsEvent& Parameter(std::string name, const char* value) {
        return Add(std::move(name), std::string(value));
    }
    AnalyticsEvent& Parameter(std::string name, std::string_view value) {
        return Add(std::move(name), std::string(value));
    }
    /// The back end with this ServiceID does not receive the event.
    AnalyticsEvent& DontLogTo(std::string serviceID);

    const std::string& eventName() const { return eventName_; }
    const Parameters& parameters() const { return parameters_; }
    const std::vector<std::string>& excludedServices() const { return excludedServices_; }

    /// The parameter's value; nullptr when the event has none of that name.
    const AnalyticsValue* Find(std::string_view name) const;
    bool IsExcluded(std::string_view serviceID) const;
    /// The parameters as one JSON object, in order.
    Json ParametersJson() const;

private:
    AnalyticsEvent& Add(std::string name, AnalyticsValue value);

    std::string eventName_;
    Parameters parameters_;
    std::vector<std::string> excludedServices_;
};

}  // namespace vora
