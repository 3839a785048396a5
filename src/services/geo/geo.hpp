#pragma once
// The player's country, looked up from the device's public address through an IP-to-country
// endpoint (GeoConfig::url) and kept under "Geo.country", so a later run has it at once. One loop
// a run, on the shared routine runner in game time: a lookup, then 120 s after a success, or a
// back-off from 1 s (doubling up to 5 minutes, RetryBackoff) after a failure, for as long as the
// game runs. An answer counts only when it is two ASCII letters once blanks around it are
// trimmed; anything else (a captive portal's page, an empty body, garbage) is a failed lookup and
// keeps the stored country.
#include <memory>
#include <optional>
#include <string>

#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/net/retry_backoff.hpp"
#include "framework/persistence/string_pp.hpp"
#include "services/geo/geo_config.hpp"

namespace vora {

/// The country lookup of the run (bound as a single instance by InstallSourceModule).
class Geo {
public:
    /// Seconds of game time before the first retry after a failed lookup (then doubling).
    static constexpr double RETRY_DELAY = 1.0;
    /// Seconds of game time between successful lookups.
    static constexpr double REFRESH_DELAY = 120.0;
    static constexpr const char* kCountryKey = "Geo.country";

    GeoConfig* config = nullptr;
    PreferencesStore* preferences = nullptr;
    /// The application's web client; none (a context without the platform's seams): no lookup.
    WebClient* web = nullptr;
    template <class InjectionVisitorT>
    void Inject(InjectionVisitorT& visitor) {
        visitor(config, preferences);
        web = visitor.Container().template TryGet<WebClient>();
    }

    /// Raised with the country after every successful lookup, changed or not.
    Signal<std::string> OnCountryCode;

    Geo() = default;
    /// Stops the loop and cancels a lookup in flight.
    ~Geo();
    Geo(const Geo&) = delete;
    Geo& operator=(const Geo&) = delete;

    /// Starts the lookup loop (once a run; later calls do nothing).
    void Initialize();
    /// The last known country ("" before the first success on this installation); also starts the
    /// loop when it is not running.
    const std::string& CountryCode();
    /// A country is known; also starts the loop when it is not running.
    bool IsReady();
    /// The loop has been started.
    bool IsFetching() const { return fetching_; }
    /// A lookup has been sent and has not been answered yet.
    bool LookupInFlight() const { return inFlight_ != nullptr; }

    /// Seeds the retry spread (tests); the default seed comes from the system's entropy.
    void SeedBackoff(uint64_t seed) { backoff_ = RetryBackoff(RETRY_DELAY, seed); }

    /// The country in an answer: its text trimmed of blanks, when that is two ASCII letters.
    static std::optional<std::string> ParseCountry(const std::string& body);

private:
    void LoadStored();
    /// One lookup's answer; returns the seconds of game time to wait before the next.
    double OnAnswer(const WebResponse& response);
    static Routine Loop(Geo* geo, std::weak_ptr<const void> alive);

    std::optional<StringPP> stored_;
    std::string countryCode_;
    bool loaded_ = false;
    bool fetching_ = false;
    bool saidNoAddress_ = false;
    RetryBackoff backoff_{RETRY_DELAY};
    RoutineHandle loop_;
    std::shared_ptr<WebOperation> inFlight_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora
