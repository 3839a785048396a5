#pragma once
// The device's registration with Libring: an access code obtained once from "POST /v1/auth" and
// kept in "Libring.accessCode". The access code is a credential: it is never logged.
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/net/retry_backoff.hpp"
#include "framework/persistence/string_pp.hpp"
#include "services/libring/libring_config.hpp"
#include "services/libring/libring_environment.hpp"

namespace vora {

class WebClient;
class WebOperation;

/// The authentication request body: {"clientId","device","platform","timeZone","country","response"}.
std::string LibringAuthData(const std::string& clientID, const LibringEnvironment& environment);
/// The access code of a 200 answer's body ({"accessCode":"..."}); empty when the body holds none
/// (not JSON, no such string member, an empty or over-long one).
std::string LibringAuthResponse(const std::string& body);

/// The access code and the routine that obtains it.
class LibringAuth {
public:
    static constexpr const char* kAccessCodeKey = "Libring.accessCode";
    /// The first retry waits this long; further failures back off (RetryBackoff).
    static constexpr double kRetrySeconds = 1.0;
    /// Longest access code taken from an answer.
    static constexpr size_t kMaxAccessCodeBytes = 4096;

    /// `store` and `environment` must outlive the auth; it sends only while the environment holds a
    /// configuration and a web client.
    LibringAuth(PreferencesStore& store, const LibringEnvironment& environment);
    /// Stops the routine and cancels a request in flight.
    ~LibringAuth();
    LibringAuth(const LibringAuth&) = delete;
    LibringAuth& operator=(const LibringAuth&) = delete;

    /// Raised when a new access code has been stored, inside the store transaction that stores it:
    /// what a listener writes lands with the code or not at all.
    Event<> OnAuthenticated;

    bool IsAuthenticated() const { return !accessCode_.Value().empty(); }
    std::string AccessCode() const { return accessCode_.Value(); }
    bool IsAuthenticating() const { return isAuthenticating_; }

    /// Starts authenticating with `clientID` unless authenticated or already authenticating.
    void Initialize(const std::string& clientID);
    /// The server refused the stored access code: clears it (written at once) and authenticates again.
    void Reauthenticate();

private:
    Routine Authenticate();

    PreferencesStore& store_;
    const LibringEnvironment& environment_;
    StringPP accessCode_;
    std::string clientID_;
    bool isAuthenticating_ = false;
    RetryBackoff backoff_;
    RoutineHandle routine_;
    std::shared_ptr<WebOperation> request_;
};

}  // namespace vora
