// One move (HandlePlayerInput) on a small and on the largest shipped grid.
#include <benchmark/benchmark.h>

#include "puzzle/gameplay_model.hpp"
#include "support/shipped_levels.hpp"

namespace vora {
namespace {

void RunMoves(benchmark::State& state, std::unique_ptr<LevelModel> level) {
    auto model = std::make_unique<GameplayModel>(level.get());
    model->Initialize();
    std::vector<int32_t> ids;
    level->ForEachTile([&](const TileModel& t) { ids.push_back(t.id); });
    size_t next = 0;
    int64_t conflicted = 0;
    for (auto _ : state) {
        model->HandlePlayerInput(ids[next]);
        next = (next + 7) % ids.size();
        if (model->gameplayWon()) {
            state.PauseTiming();
            model = std::make_unique<GameplayModel>(level.get());
            model->Initialize();
            state.ResumeTiming();
        }
    }
    level->ForEachTile([&](const TileModel& t) {
        for (const auto& l : t.rotatedConnectionLayers()) conflicted += l.value == kConflicted;
    });
    state.counters["tiles"] = static_cast<double>(ids.size());
    state.counters["conflictedLayersAtEnd"] = static_cast<double>(conflicted);
}

void BM_Move_5x7(benchmark::State& state) {
    RunMoves(state, bench::FirstLevel(2, [](const LevelModel& l) { return l.size() == Point2D(5, 7); }));
}
BENCHMARK(BM_Move_5x7);

void BM_Move_LargestWithWirelessAndMulticolour(benchmark::State& state) {
    RunMoves(state, bench::FirstLevel(6, [](const LevelModel& l) {
                 bool multicolor = false;
                 l.ForEachTile([&](const TileModel& t) { multicolor |= t.tileType == TileType::Multicolor; });
                 return l.size() == Point2D(9, 12) && l.wifiTiles().size() == 2 && multicolor &&
                        l.sourceTiles().size() >= 4;
             }));
}
BENCHMARK(BM_Move_LargestWithWirelessAndMulticolour);

}  // namespace
}  // namespace vora
