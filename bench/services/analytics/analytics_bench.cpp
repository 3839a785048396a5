// What logging an analytics event costs the frame it is logged in: the composite stamps it and writes
// its debug line, then two back ends take it: the engine back end (user properties, the JSON line
// appended to the event store's file and handed to the system) and a second one that only counts.
// LogEvent: one "LevelEnd" event (seven parameters). HundredEventsInOneFrame: a frame that logs 100,
// with the worst of those frames as worst_frame_us and the 99th percentile as p99_frame_us. The file rotates
// at its 1 MiB cap as in the game.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/analytics/analytics_model.hpp"
#include "services/analytics/engine_analytics_service.hpp"

namespace vora {
namespace {

class CountingService : public IAnalyticsService {
public:
    void LogEvent(AnalyticsEvent& e) override { count += e.parameters().size(); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::string ServiceID() const override { return "Counting"; }
    using IAnalyticsService::LogEvent;
    std::size_t count = 0;
};

struct Rig {
    Rig() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vora-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        prefs = std::make_unique<PreferencesStore>(folder / "preferences.db");
        events = std::make_unique<FileAnalyticsEventStore>(folder / "analytics");
        engine = std::make_unique<EngineAnalyticsService>(*prefs, *events);
        engine->SetUserProperty("ABGroup", "B");
        model.SetVersion("0.1");
        model.AddService(*engine);
        model.AddService(counting);
    }
    ~Rig() {
        engine.reset();
        events.reset();
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    void LogOne(int level) {
        model.LogEvent(AnalyticsEvent::Create("LevelEnd")
                           .Parameter("packID", 1)
                           .Parameter("levelID", level)
                           .Parameter("totalStars", 3)
                           .Parameter("stars", 2)
                           .Parameter("music", true)
                           .Parameter("sfx", false)
                           .Parameter("time", 42.5f));
    }

    std::filesystem::path folder;
    std::unique_ptr<PreferencesStore> prefs;
    std::unique_ptr<FileAnalyticsEventStore> events;
    std::unique_ptr<EngineAnalyticsService> engine;
    CountingService counting;
    AnalyticsModel model;
};

void LogEvent(benchmark::State& state) {
    Rig rig;
    int level = 0;
    for (auto _ : state) rig.LogOne(level++ % 100);
    benchmark::DoNotOptimize(rig.counting.count);
}
BENCHMARK(LogEvent)->Unit(benchmark::kMicrosecond);

void HundredEventsInOneFrame(benchmark::State& state) {
    Rig rig;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) rig.LogOne(i);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        frames.push_back(took.count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["worst_frame_us"] = frames.back();
    state.counters["p99_frame_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(HundredEventsInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vora
