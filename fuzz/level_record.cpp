// Level record JSON: parse and check (puzzle/level_record_check); a record the check lets
// through must build a playable level whose own record checks again.
#include <memory>
#include <string>

#include "fuzz_harness.hpp"
#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(level_record) {
    SerializedLevelModel record;
    try {
        record = ParseLevelRecord(std::string(input), "fuzz.json");
    } catch (const LevelRecordError&) {
        return;
    }
    std::unique_ptr<LevelModel> level = LevelFactory::CreateLevelModel(record);
    if (!level) Fail("a checked record built no level");
    GameplayModel gameplay(level.get());
    gameplay.Initialize();
    // A few moves over the record's own tiles, the way a player touches them.
    int moves = 0;
    for (const auto& tile : record.serializedTiles) {
        if (moves++ == 16) break;
        gameplay.HandlePlayerInput(tile.id);
    }
    gameplay.GetSourceToDestinationData();
    const SerializedLevelModel again = LevelFactory::SerializeLevelModel(*level);
    try {
        CheckLevelRecord(again, "rewritten");
    } catch (const LevelRecordError& e) {
        Fail(std::string("a played level writes a record its own check refuses: ") + e.what());
    }
}

}  // namespace vora::fuzz
