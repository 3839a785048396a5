#include "services/config/remote_config_client.hpp"

#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "services/config/remote_config_settings.hpp"

namespace vora {
namespace {

/// Reads an answer into `out`; the reason it is refused, or empty.
std::string ParseValues(std::string_view text, RemoteConfigClient::Values& out) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return "The answer is not valid JSON";
    if (!json.is_object()) return "The answer is not a JSON object";
    RemoteConfigClient::Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return "The value of '" + key + "' is not a string";
        values[key] = value.get<std::string>();
    }
    out = std::move(values);
    return {};
}

int64_t ToMillis(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(std::string endpoint, std::shared_ptr<WebClient> web,
                                       PreferencesStore* store, WallClock clock)
    : endpoint_(std::move(endpoint)), web_(std::move(web)), store_(store), clock_(std::move(clock)) {
    LoadStored();
}

RemoteConfigClient::~RemoteConfigClient() {
    if (inFlight_) inFlight_->Cancel();
}

std::chrono::system_clock::time_point RemoteConfigClient::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

void RemoteConfigClient::LoadStored() {
    if (!store_) return;
    if (store_->HasKey(kValuesKey)) {
        if (std::string error = ParseValues(store_->GetString(kValuesKey), active_); !error.empty()) {
            Log::Warning("[Config] Stored remote values are unreadable and were dropped: " + error + ".");
        }
    }
    if (store_->HasKey(kLastFetchKey)) {
        lastFetch_ =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(store_->GetInt(kLastFetchKey)));
    }
}

void RemoteConfigClient::FetchAndActivate(RemoteFetchCallback onDone) {
    if (inFlight_) {
        waiting_.push_back(std::move(onDone));
        return;
    }
    const auto now = Now();
    // A clock set back would otherwise hold the fetch back for as long as it was set back.
    if (lastFetch_ && now >= *lastFetch_ && now - *lastFetch_ < minimumFetchInterval_) {
        RemoteFetchResult result;
        result.succeeded = true;
        result.throttled = true;
        ready_.push_back({std::move(onDone), std::move(result)});
        return;
    }
    if (std::string refused = ValidateRemoteConfigEndpoint(endpoint_); !refused.empty() || !web_) {
        RemoteFetchResult result;
        result.error = web_ ? refused : "No web client";
        ready_.push_back({std::move(onDone), std::move(result)});
        return;
    }
    waiting_.push_back(std::move(onDone));
    WebRequest request;
    request.url = endpoint_;
    request.headers.emplace_back("Accept", "application/json");
    inFlight_ = web_->Send(std::move(request), [this](const WebResponse& response) { OnAnswer(response); });
}

void RemoteConfigClient::OnAnswer(const WebResponse& response) {
    inFlight_.reset();
    RemoteFetchResult result;
    if (!response.Ok()) {
        result.error = response.error.empty() ? "The request failed" : response.error;
    } else if (response.status != 200) {
        result.error = "Unexpected status " + std::to_string(response.status);
    } else {
        Values fetched;
        result.error = ParseValues(response.body, fetched);
        if (result.error.empty()) {
            result.succeeded = true;
            lastFetch_ = Now();
            if (fetched != active_) {
                active_ = std::move(fetched);
                result.activated = true;
            }
            if (store_) {
                if (result.activated) store_->SetString(kValuesKey, Json(active_).dump());
                store_->SetInt(kLastFetchKey, ToMillis(*lastFetch_));
            }
        }
    }
    Finish(std::move(result));
}

void RemoteConfigClient::Finish(RemoteFetchResult result) {
    // Moved out first: a callback may start the next fetch.
    std::vector<RemoteFetchCallback> callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : callbacks)
        if (callback) callback(result);
}

void RemoteConfigClient::Poll() {
    if (web_) web_->Poll();
    std::vector<Ready> ready = std::move(ready_);
    ready_.clear();
    for (auto& item : ready)
        if (item.callback) item.callback(item.result);
}

RemoteConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
    return {};
}

}  // namespace vora
