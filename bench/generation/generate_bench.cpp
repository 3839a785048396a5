// Candidate generation, seed searches and baking with the shipped parameter sets.
#include <benchmark/benchmark.h>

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
