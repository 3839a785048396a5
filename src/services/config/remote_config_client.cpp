/*
 * Fetches string values from an endpoint, keeps the accepted set in active_ and reports outcomes
 * to callbacks. FetchAndActivate joins the request in flight, queues an immediate result in
 * ready_, or sends a request whose answer goes through OnAnswer to Finish. Poll drives both
 * routes, so the owner must keep calling it or nothing is delivered. Stored values and fetched
 * answers pass through the same ParseValues, and a set replaces active_ only as a whole. GetValue
 * reads active_ before defaults_.
 */
#include "services/config/remote_config_client.hpp"

#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "services/config/remote_config_settings.hpp"

namespace vora {
namespace {

/// Reads a flat object of string values straight into the map, one pass and no JSON tree: an
/// ordered JSON object of many members would take quadratic time to build.
class ValuesReader : public nlohmann::json_sax<Json> {
public:
    explicit ValuesReader(RemoteConfigClient::Values& out) : out_(out) {}

    bool null() override { return Refuse(); }
    bool boolean(bool) override { return Refuse(); }
    bool number_integer(number_integer_t) override { return Refuse(); }
    bool number_unsigned(number_unsigned_t) override { return Refuse(); }
    bool number_float(number_float_t, const string_t&) override { return Refuse(); }
    bool binary(binary_t&) override { return Refuse(); }
    bool start_array(std::size_t) override { return Refuse(); }
    bool end_array() override { return false; }
    // Only the outermost object is accepted: in {"A": {}} the second call finds started_ set and
    // refuses, naming A as the key whose value is not a string.
    bool start_object(std::size_t) override {
        if (started_) return Refuse();
        started_ = true;
        return true;
    }
    bool end_object() override { return true; }
    bool key(string_t& key) override {
        // With 1024 keys stored, the next one ends the parse before its value is read.
        if (out_.size() >= RemoteConfigClient::kMaxValues) {
            refusal_ =
                "The answer holds more than " + std::to_string(RemoteConfigClient::kMaxValues) + " keys";
            return false;
        }
        key_ = std::move(key);
        return true;
    }
    bool string(string_t& value) override {
        if (!started_) return Refuse();
        // A repeated key keeps its last value, as a JSON object would.
        out_.insert_or_assign(std::move(key_), std::move(value));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        refusal_ = "The answer is not valid JSON";
        return false;
    }

    const std::string& Refusal() const { return refusal_; }

private:
    // Returning false stops the parser. The reason depends on started_: a bare 5 or [1] is not an
    // object, while {"A": 5} blames the value of A.
    bool Refuse() {
        refusal_ =
            started_ ? "The value of '" + key_ + "' is not a string" : "The answer is not a JSON object";
        return false;
    }

    RemoteConfigClient::Values& out_;
    bool started_ = false;
    std::string key_;
    std::string refusal_;
};

/// Reads an answer into `out`; the reason it is refused, or empty.
std::string ParseValues(std::string_view text, RemoteConfigClient::Values& out) {
    if (text.size() > RemoteConfigClient::kMaxAnswerBytes)
        return "The answer is larger than " + std::to_string(RemoteConfigClient::kMaxAnswerBytes) + " bytes";
    // Parsed into a local map so that a refusal halfway through leaves the caller's map as it was.
    RemoteConfigClient::Values values;
    ValuesReader reader(values);
    if (!Json::sax_parse(text, &reader))
        return reader.Refusal().empty() ? "The answer is not valid JSON" : reader.Refusal();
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
    // The completion handler captures this, and the shared web client may outlive this object.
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
    // A joining caller skips the interval check and gets the same result as the caller that
    // started the request.
    if (inFlight_) {
        waiting_.push_back(std::move(onDone));
        return;
    }
    // With the 12 hour default and a last success at 08:00, a call at 19:59 is throttled and one
    // at 20:00 goes out. A failed fetch does not move lastFetch_, so it never holds back the next
    // attempt.
    const auto now = Now();
    // A clock set back would otherwise hold the fetch back for as long as it was set back.
    if (lastFetch_ && now >= *lastFetch_ && now - *lastFetch_ < minimumFetchInterval_) {
        RemoteFetchResult result;
        result.succeeded = true;
        result.throttled = true;
        // Queued rather than called, so the callback cannot run before FetchAndActivate returns.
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
    // A redirect is held to the same rule as the endpoint (plain http only on loopback).
    request.addressCheck = ValidateRemoteConfigEndpoint;
    inFlight_ = web_->Send(std::move(request), [this](const WebResponse& response) { OnAnswer(response); });
}

void RemoteConfigClient::OnAnswer(const WebResponse& response) {
    // Cleared before Finish runs the callbacks; otherwise one that fetches again would join a
    // request that is already over and wait for an answer that never comes.
    inFlight_.reset();
    RemoteFetchResult result;
    if (!response.Ok()) {
        result.error = response.error.empty() ? "The request failed" : response.error;
    } else if (response.status != 200) {
        result.error = "Unexpected status " + std::to_string(response.status);
    } else {
        Values fetched;
        result.error = ParseValues(response.body, fetched);
        // Values are checked before anything is stored: a refused answer changes nothing.
        if (check_)
            for (auto it = fetched.begin(); result.error.empty() && it != fetched.end(); ++it)
                result.error = check_(it->first, it->second);
        if (result.error.empty()) {
            result.succeeded = true;
            // An accepted answer equal to active_ still restarts the interval and rewrites the
            // stored time, but leaves activated false so listeners have nothing to redo.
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
    // Answers come first, so a result that their callbacks queue in ready_ still goes out in this
    // same call.
    if (web_) web_->Poll();
    // Taken out as a batch, because a callback that fetches again may append to ready_ and
    // invalidate the loop; its result waits for the next Poll.
    std::vector<Ready> ready = std::move(ready_);
    ready_.clear();
    for (auto& item : ready)
        if (item.callback) item.callback(item.result);
}

RemoteConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string. An empty
    // remote value still counts as Remote and hides the default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
    return {};
}

}  // namespace vora
