#pragma once
// The Libring client over a real HTTPS peer on the loopback address, on an engine whose frames the
// test runs. The game clock stands while a request is in flight, so the game time at which a request
// arrives is the game time at which the client sent it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "services/libring/libring_auth.hpp"
#include "services/libring/libring_config.hpp"
#include "services/libring/libring_environment.hpp"
#include "services/libring/libring_logger.hpp"
#include "services/libring/libring_service.hpp"
#include "support/fault_peer.hpp"
#include "support/run_process.hpp"

namespace vora::testing {

class LibringFixture : public RuntimeTest {
protected:
    static constexpr double kFrame = 0.05;
    static constexpr const char* kAuth = "/v1/auth";
    static constexpr const char* kEvent = "/v1/event";

    LibringFixture() : peer(TestScratch("libring")), store(PreferencesStore::InMemory()) {
        peer.Answer(kAuth, FaultAnswer::Ok(R"({"accessCode":"code-1"})", 200, "application/json"));
        peer.Answer(kEvent, FaultAnswer::Ok("", 201));
        config.androidClientID = "client-1";
        config.serviceURL = peer.Origin();
        WebClientSettings settings;
        settings.caFile = peer.CaFile();
        settings.connectTimeout = std::chrono::milliseconds(3000);
        // Longer than a loaded machine takes for a loopback answer, shorter than a slow answer (5 s).
        settings.totalTimeout = std::chrono::milliseconds(3000);
        web = std::make_unique<CurlWebClient>(settings);
        environment.config = &config;
        environment.web = web.get();
        environment.country = [this] { return country; };
        environment.installSource = [] { return std::string("other"); };
        environment.deviceId = [] { return std::string("00112233445566778899aabbccddeeff"); };
        environment.utcNow = [] {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(1'798'800'000'123));
        };
        environment.utcOffsetMinutes = [] { return 60; };
        environment.app = "game";
    }

    ~LibringFixture() override {
        service.reset();
        auth.reset();
        logger.reset();
    }

    /// The client's objects over the fixture's store (again: a restart of the game).
    void Make() {
        service.reset();
        auth.reset();
        logger.reset();
        logger = std::make_unique<LibringLogger>(store);
        auth = std::make_unique<LibringAuth>(store, environment);
        service = std::make_unique<LibringService>(store, *auth, *logger, environment);
    }
    void Start() {
        if (!service) Make();
        service->Initialize();
    }
    /// A device that registered in an earlier run.
    void Registered(const std::string& code = "code-0") {
        store.SetString(LibringAuth::kAccessCodeKey, code);
        store.SetInt(LibringService::kInstallQueuedKey, 1);
    }

    /// A new web client that trusts the peer whose certificate `caFile` holds.
    void UseWebClientTrusting(const std::string& caFile) {
        WebClientSettings settings = web->Settings();
        settings.caFile = caFile;
        web = std::make_unique<CurlWebClient>(settings);
        environment.web = web.get();
    }

    double Now() { return engine.Loop().Time().time; }

    /// Runs frames until `done` holds or `gameSeconds` of game time have passed (20 s of real time
    /// at most). Records the game time at which each request reached the peer.
    bool RunUntil(const std::function<bool()>& done, double gameSeconds) {
        const double end = Now() + gameSeconds;
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            web->Poll();
            Track();
            if (done()) return true;
            if (Now() >= end || std::chrono::steady_clock::now() > realEnd) return false;
            const bool inFlight = web->PendingCount() > 0;
            if (inFlight) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(inFlight ? 0.0 : kFrame);
        }
    }
    /// Runs `gameSeconds` of frames.
    void RunFor(double gameSeconds) {
        RunUntil([] { return false; }, gameSeconds);
    }
    /// Runs until `count` requests of `path` arrived and were answered, then a few frames more, so
    /// that the client has acted on the last answer.
    bool RunUntilRequests(const std::string& path, int count, double gameSeconds) {
        const bool arrived = RunUntil(
            [&] { return static_cast<int>(sentAt[path].size()) >= count && web->PendingCount() == 0; },
            gameSeconds);
        RunFor(kSettleSeconds);
        return arrived;
    }
    /// A few frames: less than the deferred write's second, so what the store holds then was written at once.
    static constexpr double kSettleSeconds = 0.2;

    void Track() {
        for (const char* path : {kAuth, kEvent}) {
            const int count = tracked->Count(path);
            while (static_cast<int>(sentAt[path].size()) < count) sentAt[path].push_back(Now());
        }
    }

    /// The event texts of the saved record as the store holds it now.
    std::vector<std::string> Saved() {
        const std::string text = store.GetString(LibringLogger::kSaveKey, "");
        if (text.empty()) return {};
        return Json::parse(text).at("data").get<std::vector<std::string>>();
    }
    /// The events of the `index`th upload the peer received.
    std::vector<Json> Uploaded(int index) {
        const auto requests = peer.Requests(kEvent);
        if (index >= static_cast<int>(requests.size())) return {};
        return Json::parse(requests[index].body).at("data").get<std::vector<Json>>();
    }
    static std::vector<std::string> Types(const std::vector<Json>& events) {
        std::vector<std::string> out;
        for (const Json& e : events)
            out.push_back(e.at("eventType").get<std::string>() + ":" + e.value("adType", ""));
        return out;
    }

    FaultPeer peer;
    PreferencesStore store;
    LibringConfig config;
    std::unique_ptr<CurlWebClient> web;
    LibringEnvironment environment;
    std::string country = "DE";
    std::unique_ptr<LibringLogger> logger;
    std::unique_ptr<LibringAuth> auth;
    std::unique_ptr<LibringService> service;
    /// The peer whose requests sentAt records.
    FaultPeer* tracked = &peer;
    std::map<std::string, std::vector<double>> sentAt;
};

}  // namespace vora::testing
