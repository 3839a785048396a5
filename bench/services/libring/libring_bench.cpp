// What the Libring client costs. LogAdImpressionFullQueue: logging one ad impression while the
// saved queue holds its 10,000 events (the oldest is dropped; the save is deferred, as in the game).
// WriteFullQueue: that deferred write of the whole record.
// Upload1000Events: one upload of 1,000 queued impressions to an HTTPS peer on the loopback address,
// from taking the batch to the removal written after the 201, with the body's size as bytes.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/loopback_server.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "services/libring/libring_auth.hpp"
#include "services/libring/libring_config.hpp"
#include "services/libring/libring_environment.hpp"
#include "services/libring/libring_logger.hpp"
#include "services/libring/libring_service.hpp"

namespace vora {
namespace {

struct Rig {
    Rig() : store(PreferencesStore::InMemory()) {
        environment.country = [] { return std::string("DE"); };
        environment.app = "game";
        logger = std::make_unique<LibringLogger>(store);
        auth = std::make_unique<LibringAuth>(store, environment);
        service = std::make_unique<LibringService>(store, *auth, *logger, environment);
    }
    ~Rig() {
        service.reset();
        auth.reset();
        logger.reset();
    }
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Loop().RunFrame();
    }

    ManualClock clock;
    Engine engine{clock};
    PreferencesStore store;
    LibringConfig config;
    LibringEnvironment environment;
    std::unique_ptr<LibringLogger> logger;
    std::unique_ptr<LibringAuth> auth;
    std::unique_ptr<LibringService> service;
};

void BM_LogAdImpressionFullQueue(benchmark::State& state) {
    Rig rig;
    for (size_t i = 0; i < LibringLogger::kMaxEvents; ++i) rig.service->LogAdImpression("Rewarded");
    rig.Frame(2.0);  // the deferred write of the full queue
    for (auto _ : state) {
        rig.service->LogAdImpression("Rewarded");
        benchmark::DoNotOptimize(rig.logger->Count());
    }
    state.counters["queued"] = static_cast<double>(rig.logger->Count());
}
BENCHMARK(BM_LogAdImpressionFullQueue)->Unit(benchmark::kMicrosecond);

// The deferred write that follows, a second later: the whole record of 10,000 events as JSON text
// into the store.
void BM_WriteFullQueue(benchmark::State& state) {
    Rig rig;
    for (size_t i = 0; i < LibringLogger::kMaxEvents; ++i) rig.service->LogAdImpression("Rewarded");
    for (auto _ : state) {
        rig.service->LogAdImpression("Rewarded");
        rig.logger->WriteNow();
    }
}
BENCHMARK(BM_WriteFullQueue)->Unit(benchmark::kMillisecond);

void BM_Upload1000Events(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vora-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    if (!testing::MakeSelfSignedCertificate(folder / "cert.pem", folder / "key.pem")) {
        state.SkipWithError("openssl could not make a certificate");
        return;
    }
    testing::LoopbackServer server((folder / "cert.pem").string(), (folder / "key.pem").string());
    size_t received = 0;
    server.Http().Post("/v1/event", [&received](const httplib::Request& req, httplib::Response& res) {
        received += req.body.size();
        res.status = 201;
    });
    server.Start();
    Rig rig;
    WebClientSettings settings;
    settings.caFile = (folder / "cert.pem").string();
    CurlWebClient web(settings);
    rig.config.androidClientID = "bench";
    rig.config.serviceURL = server.Url("");
    rig.environment.config = &rig.config;
    rig.environment.web = &web;
    rig.store.SetString(LibringAuth::kAccessCodeKey, "bench-code");
    rig.store.SetInt(LibringService::kInstallQueuedKey, 1);
    rig.service->Initialize();
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) rig.service->LogAdImpression("Rewarded");
        const size_t before = received;
        state.ResumeTiming();
        while (rig.logger->Count() > 0 || rig.service->IsUploading()) {
            web.Poll();
            rig.Frame(0);
            if (web.PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        bytes = received - before;
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Upload1000Events)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora
