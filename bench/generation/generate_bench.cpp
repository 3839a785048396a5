// Candidate generation, seed searches and baking with the shipped parameter sets.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
    int32_t level = 0;
    for (auto _ : state) {
        SeedSearch search(g, level++);
        benchmark::DoNotOptimize(search.Run());
    }
}
BENCHMARK(BM_SeedSearchPerLevel)->DenseRange(0, 6);

// 300 new levels of set 4 (grids up to 7x9, about one candidate in ten accepted).
void Search300Levels(LevelGenerator& g) {
    for (int32_t level = 0; level < 300; ++level) {
        SeedSearch search(g, level);
        benchmark::DoNotOptimize(search.Run());
    }
}

LevelGenerator Set4Generator() {
    LevelGenerator g;
    g.Initialize(bench::ShippedSet(4));
    return g;
}

void BM_Search300Levels(benchmark::State& state) {
    LevelGenerator g = Set4Generator();
    for (auto _ : state) Search300Levels(g);
}
BENCHMARK(BM_Search300Levels)->Unit(benchmark::kMillisecond);

/// Wall and CPU (user + system) seconds of one step.
struct Seconds {
    double wall = 0;
    double cpu = 0;
    Seconds& operator+=(const Seconds& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Runs a command as a child process; false when it fails.
bool TimeCommand(const std::string& command, Seconds& total) {
    const double cpu = CpuSeconds(RUSAGE_CHILDREN);
    const double wall = WallSeconds();
    if (std::system(command.c_str()) != 0) return false;
    total += {WallSeconds() - wall, CpuSeconds(RUSAGE_CHILDREN) - cpu};
    return true;
}

// The same 300 levels beside a peer generator that also proves each of its puzzles
// uniquely solvable: Debian's sgt-puzzles, when installed (`apt-get install
// sgt-puzzles`), run as a process. Each iteration runs the peer, the level tool
// (`vora-level search --count 300`, a process as well) and the search in this process.
// The time is the in-process search's wall time; "ratio" is in-process / peer and
// "tool_ratio" level tool / peer, both in CPU time (steady on a loaded machine);
// the wall-time ratios are beside them.
void BM_Search300LevelsBesidePeer(benchmark::State& state) {
    std::string peer;
    for (const char* path : {"/usr/games/sgt-net", "/usr/bin/sgt-net"})
        if (std::filesystem::exists(path)) peer = path;
    if (peer.empty()) {
        state.SkipWithError("sgt-net not installed (apt-get install sgt-puzzles): comparison skipped");
        return;
    }
    const std::string theirs = peer + " --generate 300 7x9 >/dev/null";
    const std::string tool =
        std::string(VORA_LEVEL_TOOL) + " search --params 4 --level 0 --count 300 >/dev/null";
    LevelGenerator g = Set4Generator();
    Seconds peerTotal, toolTotal, oursTotal;
    for (auto _ : state) {
        if (!TimeCommand(theirs, peerTotal) || !TimeCommand(tool, toolTotal)) {
            state.SkipWithError("a generator command failed");
            return;
        }
        const double cpu = CpuSeconds(RUSAGE_SELF);
        const double wall = WallSeconds();
        Search300Levels(g);
        const Seconds ours{WallSeconds() - wall, CpuSeconds(RUSAGE_SELF) - cpu};
        oursTotal += ours;
        state.SetIterationTime(ours.wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1000.0 * oursTotal.cpu / n;
    state.counters["peer_cpu_ms"] = 1000.0 * peerTotal.cpu / n;
    state.counters["tool_cpu_ms"] = 1000.0 * toolTotal.cpu / n;
    state.counters["ratio"] = oursTotal.cpu / peerTotal.cpu;
    state.counters["tool_ratio"] = toolTotal.cpu / peerTotal.cpu;
    state.counters["wall_ratio"] = oursTotal.wall / peerTotal.wall;
    state.counters["tool_wall_ratio"] = toolTotal.wall / peerTotal.wall;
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
