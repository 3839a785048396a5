#pragma once
// The remote-configuration client: fetches string values from an HTTP(S) endpoint,
// activates them and answers reads with the value's source.
//
// The endpoint answers GET with status 200 and a JSON object whose members are the
// keys and whose values are strings (a config's value is its JSON text):
//
//   { "EconomyConfig": "{\"rewardedCurrencyAmount\": 40}", "ABGroup": "B" }
//
// The object is the complete set of remote values: activating it replaces the set
// before, so a key left out falls back to its default. An answer that is not such an
// object, holds more than kMaxValues keys or kMaxAnswerBytes bytes, fails the values
// check (SetValuesCheck), an error status or a network failure activates and stores
// nothing.
//
// Activated values and the time of the last successful fetch are kept in the
// preferences store ("RemoteConfig.Values", "RemoteConfig.LastFetchTime"), so they
// apply from the start of the next run and the minimum fetch interval holds across runs.
//
// Main thread only. Transfers run on the web client's thread; every completion is
// delivered inside Poll(), never inside FetchAndActivate().
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/config/remote_config_value.hpp"

namespace vora {

class PreferencesStore;
class WebClient;
class WebOperation;
struct WebResponse;

/// How one FetchAndActivate ended.
struct RemoteFetchResult {
    bool succeeded = false;
    /// Newly fetched values differ from the active ones and are now active.
    bool activated = false;
    /// The last successful fetch is younger than the minimum fetch interval: nothing was asked.
    bool throttled = false;
    /// Why the fetch failed; empty on success.
    std::string error;
};

using RemoteFetchCallback = std::function<void(const RemoteFetchResult&)>;

/// Client of the remote-configuration endpoint.
class RemoteConfigClient {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using Values = std::map<std::string, std::string, std::less<>>;
    /// Checks one fetched value before any is activated or stored; why it is refused, or empty.
    using ValuesCheck = RemoteValueCheck;

    /// Most keys an answer may hold; a larger answer is refused (the game has a few dozen).
    static constexpr size_t kMaxValues = 1024;
    /// Largest answer kept, in bytes; reading one is a few milliseconds of a start.
    static constexpr size_t kMaxAnswerBytes = 1 << 20;

    static constexpr std::chrono::milliseconds kDefaultMinimumFetchInterval{12 * 60 * 60 * 1000};
    static constexpr const char* kValuesKey = "RemoteConfig.Values";
    static constexpr const char* kLastFetchKey = "RemoteConfig.LastFetchTime";

    /// `store` may be null (values are kept for this run only); `clock` defaults to the system clock.
    RemoteConfigClient(std::string endpoint, std::shared_ptr<WebClient> web,
                       PreferencesStore* store = nullptr, WallClock clock = {});
    /// Cancels a fetch in flight; its callbacks never run.
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    void SetMinimumFetchInterval(std::chrono::milliseconds interval) { minimumFetchInterval_ = interval; }
    std::chrono::milliseconds MinimumFetchInterval() const { return minimumFetchInterval_; }
    /// In-app defaults, read when the key has no remote value.
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }

    /// Every value of a fetched answer must pass `check` before the answer is activated or stored.
    void SetValuesCheck(ValuesCheck check) { check_ = std::move(check); }

    /// Fetches the newest values and activates them; `onDone` runs inside a later Poll().
    /// While a fetch is in flight, further calls wait for its result instead of asking again.
    void FetchAndActivate(RemoteFetchCallback onDone);
    /// Delivers finished fetches. Main thread, once a frame.
    void Poll();

    /// The value for a key: remote, else in-app default, else empty static.
    RemoteConfigValue GetValue(std::string_view key) const;
    const Values& ActiveValues() const { return active_; }
    bool IsFetching() const { return inFlight_ != nullptr; }

private:
    void OnAnswer(const WebResponse& response);
    void Finish(RemoteFetchResult result);
    void LoadStored();
    std::chrono::system_clock::time_point Now() const;

    std::string endpoint_;
    std::shared_ptr<WebClient> web_;
    PreferencesStore* store_;
    WallClock clock_;
    std::chrono::milliseconds minimumFetchInterval_ = kDefaultMinimumFetchInterval;
    Values defaults_;
    Values active_;
    ValuesCheck check_;
    std::optional<std::chrono::system_clock::time_point> lastFetch_;

    std::shared_ptr<WebOperation> inFlight_;
    std::vector<RemoteFetchCallback> waiting_;
    struct Ready {
        RemoteFetchCallback callback;
        RemoteFetchResult result;
    };
    std::vector<Ready> ready_;
};

}  // namespace vora
