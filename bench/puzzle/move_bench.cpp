// One move (HandlePlayerInput) on a small and on the largest shipped grid, and on the small grid
// with an undo history of 1,000 turns against none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <set>

#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"
#include "support/shipped_levels.hpp"

namespace vora {
namespace {

int64_t ConflictedLayers(const LevelModel& level) {
    int64_t n = 0;
    level.ForEachTile([&](const TileModel& t) {
        for (const auto& l : t.rotatedConnectionLayers()) n += l.value == kConflicted;
    });
    return n;
}

// Times one tile turned round and round (four turns restore the state). With
// `wantConflict` the tile is one whose turn makes two colours meet, so the timed
// moves run with conflicts spreading.
void RunMoves(benchmark::State& state, std::unique_ptr<LevelModel> level, bool wantConflict) {
    auto model = std::make_unique<GameplayModel>(level.get());
    model->Initialize();
    std::vector<int32_t> ids;
    level->ForEachTile([&](const TileModel& t) { ids.push_back(t.id); });
    int32_t touched = ids[ids.size() / 2];
    if (wantConflict) {
        // From the solved position, find a tile whose turn makes two colours meet.
        // Conflicts are rare in generated levels (different colours meet only when
        // several tiles are off their solution), so make one: in the solved
        // position a destination becomes a source of another colour, and that
        // colour fights the network it sits in.
        SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
        for (auto& t : record.serializedTiles) t.rotation = 0;
        bool found = false;
        for (auto& t : record.serializedTiles) {
            if (t.tileType != TileType::Destination || t.connectionLayers.size() != 1) continue;
            const int32_t other = t.connectionLayers[0].targetValue == 1 ? 2 : 1;
            t.tileType = TileType::Source;
            t.connectionLayers[0].targetValue = other;
            t.connectionLayers[0].value = other;
            const Point2D next = t.position + t.connectionLayers[0].connections.at(0);
            level = LevelFactory::CreateLevelModel(record);
            model = std::make_unique<GameplayModel>(level.get());
            model->Initialize();
            if (TileModel* n = level->GetTile(next)) touched = n->id;
            found = ConflictedLayers(*level) > 0;
            break;
        }
        if (!found) state.SkipWithError("no conflict reached");
    }
    const int64_t conflicted = ConflictedLayers(*level);
    for (auto _ : state) {
        model->HandlePlayerInput(touched);
        if (model->gameplayWon()) {
            state.PauseTiming();
            model = std::make_unique<GameplayModel>(level.get());
            model->Initialize();
            state.ResumeTiming();
        }
    }
    state.counters["tiles"] = static_cast<double>(ids.size());
    state.counters["conflictedLayers"] = static_cast<double>(conflicted);
}

void BM_Move_5x7(benchmark::State& state) {
    RunMoves(state, bench::FirstLevel(2, [](const LevelModel& l) { return l.size() == Point2D(5, 7); }),
             false);
}
BENCHMARK(BM_Move_5x7);

void BM_Move_LargestWithWirelessAndMulticolour(benchmark::State& state) {
    RunMoves(state,
             bench::FirstLevel(6,
                               [](const LevelModel& l) {
                                   bool multicolor = false;
                                   l.ForEachTile([&](const TileModel& t) {
                                       multicolor |= t.tileType == TileType::Multicolor;
                                   });
                                   std::set<int32_t> colours;
                                   for (const auto* s : l.sourceTiles())
                                       colours.insert(s->connectionLayers()[0].targetValue);
                                   if (colours.size() < 3) return false;
                                   return l.size() == Point2D(9, 12) && l.wifiTiles().size() == 2 &&
                                          multicolor && l.sourceTiles().size() >= 4;
                               }),
             true);
}
BENCHMARK(BM_Move_LargestWithWirelessAndMulticolour);

// A move on the 5x7 level with `state.range(0)` turns of history before it: the history is a list
// the move only appends to, so its length must not show in the move's time. The model is made
// afresh (untimed) every kRefill moves, so the timed moves always find about that history.
void BM_Move_5x7_History(benchmark::State& state) {
    constexpr int kRefill = 1000;
    auto level = bench::FirstLevel(2, [](const LevelModel& l) { return l.size() == Point2D(5, 7); });
    std::vector<int32_t> ids;
    level->ForEachTile([&](const TileModel& t) { ids.push_back(t.id); });
    const int32_t touched = ids[ids.size() / 2];
    const auto history = static_cast<int>(state.range(0));
    std::unique_ptr<GameplayModel> model;
    auto refill = [&] {
        model = std::make_unique<GameplayModel>(level.get());
        model->Initialize();
        // Whole rounds of one tile: the board ends where it started, the history is full.
        for (int i = 0; i < history; ++i)
            model->HandlePlayerInput(ids[static_cast<size_t>(i / 4) % ids.size()]);
    };
    refill();
    int moves = 0;
    for (auto _ : state) {
        model->HandlePlayerInput(touched);
        if (++moves % kRefill == 0 || model->gameplayWon()) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
    }
    state.counters["historyBefore"] = static_cast<double>(history);
}
BENCHMARK(BM_Move_5x7_History)->Arg(0)->Arg(1000);

}  // namespace
}  // namespace vora
