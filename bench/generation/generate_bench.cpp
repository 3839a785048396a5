// Candidate generation, seed searches and baking with the shipped parameter sets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "generation/level_baker.hpp"
#include "support/shipped_levels.hpp"

namespace vora {
namespace {

void BM_GeneratePerCandidate(benchmark::State& state) {
    LevelGenerator g;
    g.Initialize(bench::ShippedSet(static_cast<int>(state.range(0))));
    g.reseedFromClock = false;
    int32_t seed = 0;
    int64_t accepted = 0;
    for (auto _ : state) {
        auto level = g.Generate(seed++);
        accepted += level != nullptr;
        benchmark::DoNotOptimize(level);
    }
    state.counters["acceptance"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GeneratePerCandidate)->DenseRange(0, 6);

// A candidate as a seed search tries it: dropped at the first failing check.
void BM_SearchCandidate(benchmark::State& state) {
    LevelGenerator g;
    g.Initialize(bench::ShippedSet(static_cast<int>(state.range(0))));
    g.reseedFromClock = false;
    int32_t seed = 0;
    int64_t accepted = 0;
    for (auto _ : state) {
        auto level = g.Generate(seed++, LevelGenerator::Rejection::Any);
        accepted += level != nullptr;
        benchmark::DoNotOptimize(level);
    }
    state.counters["acceptance"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SearchCandidate)->DenseRange(0, 6);

void BM_SeedSearchPerLevel(benchmark::State& state) {
    LevelGenerator g;
    g.Initialize(bench::ShippedSet(static_cast<int>(state.range(0))));
    g.reseedFromClock = false;
    int32_t level = 0;
    for (auto _ : state) {
        SeedSearch search(g, level++);
        benchmark::DoNotOptimize(search.Run());
    }
}
BENCHMARK(BM_SeedSearchPerLevel)->DenseRange(0, 6);

// 300 new levels of set 4 (grids up to 7x9, about one candidate in ten accepted), in process.
void BM_Search300Levels(benchmark::State& state) {
    LevelGenerator g;
    g.Initialize(bench::ShippedSet(4));
    g.reseedFromClock = false;
    for (auto _ : state)
        for (int32_t level = 0; level < 300; ++level) {
            SeedSearch search(g, level);
            benchmark::DoNotOptimize(search.Run());
        }
}
BENCHMARK(BM_Search300Levels)->Unit(benchmark::kMillisecond);

double SecondsOf(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same 300 levels through the level tool, beside a peer generator that also
// proves each of its puzzles uniquely solvable: Debian's sgt-puzzles, when installed
// (`apt-get install sgt-puzzles`). Both run as processes, alternately; the time is
// the level tool's, "ratio" is level tool / peer.
void BM_Search300LevelsBesidePeer(benchmark::State& state) {
    std::string peer;
    for (const char* path : {"/usr/games/sgt-net", "/usr/bin/sgt-net"})
        if (std::filesystem::exists(path)) peer = path;
    if (peer.empty()) {
        state.SkipWithError("sgt-net not installed (apt-get install sgt-puzzles): comparison skipped");
        return;
    }
    const std::string ours =
        std::string(VORA_LEVEL_TOOL) + " search --params 4 --level 0 --count 300 >/dev/null";
    const std::string theirs = peer + " --generate 300 7x9 >/dev/null";
    double oursTotal = 0, theirsTotal = 0;
    for (auto _ : state) {
        const double t = SecondsOf(theirs);
        const double o = SecondsOf(ours);
        if (t < 0 || o < 0) {
            state.SkipWithError("a generator command failed");
            return;
        }
        theirsTotal += t;
        oursTotal += o;
        state.SetIterationTime(o);
    }
    state.counters["peer_ms"] = 1000.0 * theirsTotal / static_cast<double>(state.iterations());
    state.counters["ratio"] = oursTotal / theirsTotal;
}
BENCHMARK(BM_Search300LevelsBesidePeer)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Bakes 1,000 levels into one pack, with the shippable-level filter on.
void BM_Bake1000Levels(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int set = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LevelGeneratorWrapper wrapper(bench::ShippedSets());
        LevelPacksData packs;
        packs.levelPacks.resize(1);
        LevelBaker baker(wrapper, packs);
        baker.generatorParametersID = set;
        baker.fillUpTo = 999;
        baker.enlargePackSize = true;
        baker.Bake();
        baker.RunToEnd();
        if (!baker.complete()) state.SkipWithError("bake did not complete");
    }
}
BENCHMARK(BM_Bake1000Levels)->Arg(0)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vora
