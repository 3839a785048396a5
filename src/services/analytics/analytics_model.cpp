/*
 * Passes events and user properties on to the added back ends, in the order of services_. LogEvent
 * stamps the event before describing it, so the debug line already shows the version and date. The
 * back ends then share one mutable event: a parameter added by one is visible to those after it.
 */
#include "services/analytics/analytics_model.hpp"

#include <cstdio>
#include <exception>

#include "engine/core/log.hpp"

namespace vora {

void AnalyticsModel::Init() {
    // Without a remote configuration nothing is subscribed, and this class never sets "ABGroup" by
    // itself.
    if (remoteConfigService)
        remoteChanged_ = remoteConfigService->OnChanged().AddListener([this] { OnRemoteConfigChanged(); });
}

void AnalyticsModel::AddService(IAnalyticsService& service) {
    // Only the address is kept, so the caller must keep the back end alive as long as the model
    // may call it.
    services_.push_back(&service);
}

void AnalyticsModel::AddService(std::unique_ptr<IAnalyticsService> service) {
    if (!service) return;
    // The raw pointer has to be taken before the move empties `service`. services_ holds the
    // calling order, owned_ the lifetime.
    services_.push_back(service.get());
    owned_.push_back(std::move(service));
}

std::string AnalyticsModel::FormatDate(std::chrono::system_clock::time_point utc) {
    // floor goes to the earlier day even before 1970, where a truncating cast would turn
    // 31/12/1969 23:00 into 01/01/1970.
    const auto days = std::chrono::floor<std::chrono::days>(utc);
    const std::chrono::year_month_day date{days};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::string AnalyticsModel::DescribeEvent(const AnalyticsEvent& e) {
    std::string parameters = "{ ";
    for (const auto& [name, value] : e.parameters())
        parameters += "[" + name + ":" + AnalyticsValueText(value) + "], ";
    // The last character goes: "{ [a:1], [b:2]," then " }".
    parameters.pop_back();
    // With no parameters, the character removed is the space of the opening "{ ", which leaves
    // "NAME { }".
    parameters += " }";
    return e.eventName() + " " + parameters;
}

void AnalyticsModel::LogEvent(AnalyticsEvent& e) {
    // A "version" or "date" already on the event stays, since a repeated name keeps its first
    // value; logging the same object again therefore keeps its first date.
    e.Parameter("version", version_);
    e.Parameter("date", FormatDate(utcNow_()));
    Log::Debug("[Analytics] Logging analytics event: " + EscapeControlBytes(DescribeEvent(e)));
    for (IAnalyticsService* service : services_) {
        const std::string id = service->ServiceID();
        const bool excluded = e.IsExcluded(id);
        try {
            // An excluded back end is still told about the event, through Skipped, inside the same
            // exception guard.
            if (excluded)
                service->Skipped(e);
            else
                service->LogEvent(e);
        } catch (const std::exception& error) {
            Log::Error("[Analytics] Back end '" + EscapeControlBytes(id) + "' failed on event '" +
                       EscapeControlBytes(e.eventName()) + "': " + EscapeControlBytes(error.what()));
        } catch (...) {
            Log::Error("[Analytics] Back end '" + EscapeControlBytes(id) + "' failed on event '" +
                       EscapeControlBytes(e.eventName()) + "'.");
        }
    }
}

void AnalyticsModel::SetUserProperty(const std::string& name, const std::string& value) {
    for (IAnalyticsService* service : services_) {
        try {
            service->SetUserProperty(name, value);
        } catch (const std::exception& error) {
            Log::Error("[Analytics] Back end '" + EscapeControlBytes(service->ServiceID()) +
                       "' failed to set user property '" + EscapeControlBytes(name) +
                       "': " + EscapeControlBytes(error.what()));
        }
    }
}

void AnalyticsModel::OnRemoteConfigChanged() {
    if (!remoteConfigService) return;
    const RemoteConfigValue group = remoteConfigService->GetValue("ABGroup");
    // Only a value whose source is Remote counts as a group; one from any other source is reported
    // as "Default".
    SetUserProperty("ABGroup", group.source == RemoteValueSource::Remote ? group.value : "Default");
}

}  // namespace vora
