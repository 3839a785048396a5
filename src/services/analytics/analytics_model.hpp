#pragma once
// The composite analytics service: stamps every event with the application's "version" and the UTC
// "date" (dd/MM/yyyy), writes the debug line "[Analytics] Logging analytics event: NAME { [k:v], ... }"
// and hands the event to every back end in the order they were added, except those the event
// excludes. A back end that throws is logged and the others still get the event: analytics never
// throws into the game. It follows the remote "ABGroup" as a user property.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "services/config/iremote_config_service.hpp"

namespace vora {

/// The application's version as events carry it, bound by the composition root.
struct AnalyticsAppVersion {
    std::string version = "0";
};

/// The composite analytics service.
class AnalyticsModel : public IAnalyticsService {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    IRemoteConfigService* remoteConfigService = nullptr;
    VORA_INJECT(remoteConfigService)

    /// Listens to the remote configuration's changes (after injection).
    void Init();
    /// Appends a back end; it gets events after those added before it.
    void AddService(IAnalyticsService& service);
    /// As AddService, the model keeping the back end.
    void AddService(std::unique_ptr<IAnalyticsService> service);

    void LogEvent(AnalyticsEvent& e) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string ServiceID() const override { return {}; }
    using IAnalyticsService::LogEvent;

    void SetVersion(std::string version) { version_ = std::move(version); }
    /// The clock the "date" is read from (the system's UTC clock by default).
    void SetUtcClock(UtcClock clock) { utcNow_ = std::move(clock); }

    /// "dd/MM/yyyy" of a UTC moment.
    static std::string FormatDate(std::chrono::system_clock::time_point utc);
    /// The debug line's text after the prefix: "NAME { [k:v], [k:v] }".
    static std::string DescribeEvent(const AnalyticsEvent& e);

    /// Sets "ABGroup" from the remote value, or "Default" without a server value.
    void OnRemoteConfigChanged();

private:
    std::vector<IAnalyticsService*> services_;
    std::vector<std::unique_ptr<IAnalyticsService>> owned_;
    std::string version_ = "0";
    UtcClock utcNow_ = [] { return std::chrono::system_clock::now(); };
    Connection remoteChanged_;
};

}  // namespace vora
