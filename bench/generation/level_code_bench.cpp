// Level codes of a drawn 9x12 level (a generated level of the largest set, written as the editor
// writes it): encoding and decoding one code.
#include <benchmark/benchmark.h>

#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

// Measures encoding and decoding of a level code on the same kind of input. The builder generates
// levels from parameter set 6, keeps the tallest, then renumbers its tiles and orders each layer's
// sides. Both benchmarks prepare their input before the timed loop, so generation stays out of the
// measurement.
SerializedLevelModel DrawnLargeLevel() {
    LevelGeneratorWrapper wrapper(LoadParameterSets(std::string(VORA_SOURCE_DIR) + "/assets/params"));
    // The tallest of the first levels.
    SerializedLevelModel record;
    // Only a strictly taller level replaces the record, so the lowest seed wins a tie; null levels
    // are skipped.
    for (int32_t seed = 0; seed < 200 && record.size.y < 12; ++seed)
        if (auto level = wrapper.RegenerateLevel(seed, 6); level && level->size().y > record.size.y)
            record = LevelFactory::SerializeLevelModel(*level);
    {
        const Point2D order[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
        for (SerializedTileModel& t : record.serializedTiles) {
            // With height 12, the tile at (2, 3) gets id 2 * 12 + 3 = 27.
            t.id = t.position.x * record.size.y + t.position.y;
            for (ConnectionLayer& layer : t.connectionLayers) {
                SideList sorted;
                for (const Point2D& side : order)
                    if (layer.HasSide(side)) sorted.push_back(side);
                // Sides are collected first because this assignment overwrites the layer they are
                // read from.
                layer = ConnectionLayer(0, layer.targetValue, sorted);
            }
        }
        return record;
    }
}

void BM_EncodeLevelCode9x12(benchmark::State& state) {
    const SerializedLevelModel record = DrawnLargeLevel();
    // Declared outside the loop so the counter can report the last code's size.
    std::size_t length = 0;
    for (auto _ : state) {
        std::string code = EncodeLevelCode(record);
        length = code.size();
        benchmark::DoNotOptimize(code);
    }
    state.counters["tiles"] = static_cast<double>(record.serializedTiles.size());
    state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_EncodeLevelCode9x12)->Unit(benchmark::kMicrosecond);

void BM_DecodeLevelCode9x12(benchmark::State& state) {
    const std::string code = EncodeLevelCode(DrawnLargeLevel());
    for (auto _ : state) {
        DecodedLevelCode decoded = DecodeLevelCode(code);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeLevelCode9x12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vora
