/*
 * Obtains an access code by posting the client id and device facts, repeating until a 200 answer
 * carries a usable code. Initialize and Reauthenticate start the same coroutine, and both leave a
 * running one alone by testing isAuthenticating_. Each round waits for the country and install
 * source, sends the request and awaits the answer. It then either stores the code and raises
 * OnAuthenticated, or sleeps for a back-off and starts over.
 */
#include "services/libring/libring_auth.hpp"

#include <exception>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/web_client.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "services/libring/libring_event.hpp"
#include "services/libring/libring_job.hpp"

namespace vora {
namespace {

void AppendMember(std::string& out, const char* name, std::string_view value) {
    // The body starts as "{", so a size above 1 means a member is already there and a comma is
    // due.
    if (out.size() > 1) out += ',';
    out += '"';
    // The name goes in unescaped, so it must be a plain literal; only the value is escaped.
    out += name;
    out += "\":\"";
    AppendJsonStringContent(out, value);
    out += '"';
}

}  // namespace

std::string LibringAuthData(const std::string& clientID, const LibringEnvironment& environment) {
    std::string body = "{";
    AppendMember(body, "clientId", clientID);
    AppendMember(body, "device", environment.deviceId());
    AppendMember(body, "platform", "Android");
    AppendMember(body, "timeZone", LibringTimeZone(environment.utcOffsetMinutes()));
    AppendMember(body, "country", environment.country());
    AppendMember(body, "response", "full");
    body += '}';
    return body;
}

std::string LibringAuthResponse(const std::string& body) {
    try {
        const Json json = Json::parse(body);
        if (!json.is_object()) return {};
        const auto found = json.find("accessCode");
        if (found == json.end() || !found->is_string()) return {};
        std::string code = found->get<std::string>();
        // An over-long code is dropped whole, not cut, and the caller retries as if none had come.
        if (code.size() > LibringAuth::kMaxAccessCodeBytes) return {};
        return code;
    } catch (const std::exception&) {
        // Malformed text makes the parser throw; that too ends as the empty result.
        return {};
    }
}

LibringAuth::LibringAuth(PreferencesStore& store, const LibringEnvironment& environment)
    : store_(store),
      environment_(environment),
      accessCode_(store, kAccessCodeKey, ""),
      backoff_(kRetrySeconds) {}

LibringAuth::~LibringAuth() {
    // The routine goes first, because it reads request_ and other members whenever it resumes.
    if (RoutineHandle routine = std::exchange(routine_, {})) FrameRoutineRunner::Stop(routine);
    if (request_) request_->Cancel();
}

void LibringAuth::Initialize(const std::string& clientID) {
    // Kept before the early return, so a later Reauthenticate has the id even when a stored code
    // means nothing starts now.
    clientID_ = clientID;
    if (IsAuthenticated() || isAuthenticating_ || !environment_.web || !environment_.config) return;
    routine_ = FrameRoutineRunner::Run(Authenticate());
}

void LibringAuth::Reauthenticate() {
    // From here IsAuthenticated() is false. A loop already running is left to fetch the new code.
    accessCode_.SetValue("");
    if (isAuthenticating_ || !environment_.web || !environment_.config) return;
    routine_ = FrameRoutineRunner::Run(Authenticate());
}

Routine LibringAuth::Authenticate() {
    // Its destructor runs whenever the coroutine frame is destroyed, so leaving at any point
    // clears the flag.
    struct Done {
        LibringAuth* auth;
        ~Done() { auth->isAuthenticating_ = false; }
    } done{this};
    isAuthenticating_ = true;
    for (;;) {
        co_await WaitUntil(
            [this] { return environment_.countryReady() && environment_.installSourceReady(); });
        Log::Info("[Libring] Authenticating user...");
        WebRequest request;
        request.method = "POST";
        request.url = environment_.config->Endpoint("/v1/auth");
        request.headers = {{"Content-Type", "application/json"}};
        // Built anew each round, so a changed client id, country or UTC offset reaches the next
        // attempt.
        request.body = LibringAuthData(clientID_, environment_);
        request.addressCheck = LibringAddressCheck(environment_.config->Endpoint(""));
        request_ = environment_.web->Send(std::move(request));
        // The wait captures only `this`: a lambda temporary that owns a copy of the handle is not
        // safe inside a co_await expression with this compiler.
        co_await WaitUntil([this] { return request_->IsDone(); });
        // Taken out first so that request_ can be released; a null request_ tells the destructor
        // there is nothing to cancel.
        const WebResponse response = request_->Response();
        request_.reset();

        double wait = 0;
        if (response.outcome != WebOutcome::Success && response.outcome != WebOutcome::HttpError) {
            Log::Warning("[Libring] Network error authenticating. Error: " + response.error);
            wait = backoff_.NextDelay(RetryAfterSeconds(response));
        } else if (response.status == 200) {
            const std::string code = LibringAuthResponse(response.body);
            if (!code.empty()) {
                Log::Info("[Libring] Successful authentication. ");
                backoff_.Reset();
                PreferencesStore::Transaction step(store_);
                accessCode_.SetValue(code);
                // Cleared ahead of the dispatch, so listeners see a finished authentication.
                isAuthenticating_ = false;
                OnAuthenticated.Dispatch();
                // Committed after the listeners have run, since their writes belong to the same
                // step. A failed commit is logged and the loop still ends.
                if (!step.Commit()) Log::Error("[Libring] The access code could not be stored.");
                co_return;
            }
            Log::Error("[Libring] Error authenticating. Code: 200 without an access code");
            // No server-given delay is passed here, unlike in the other failure branches, so the
            // back-off alone sets the wait.
            wait = backoff_.NextDelay(std::nullopt);
        } else if (response.outcome == WebOutcome::HttpError) {
            Log::Warning("[Libring] Network error authenticating. Error: " + response.error);
            wait = backoff_.NextDelay(RetryAfterSeconds(response));
        } else {
            Log::Error("[Libring] Error authenticating. Code: " + std::to_string(response.status));
            wait = backoff_.NextDelay(RetryAfterSeconds(response));
        }
        co_await WaitForSeconds(wait);
    }
}

}  // namespace vora
