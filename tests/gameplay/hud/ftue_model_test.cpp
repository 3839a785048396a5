// The first-time tutorial's state: how many tutorial levels open the first pack, whether the saved
// progress is inside them, and the one announcement when the tutorial ends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/preferences_store.hpp"
#include "gameplay/hud/ftue_model.hpp"
#include "progression/packs/pack_unlock_policy.hpp"

namespace vora {
namespace {

// A level record in which nothing but the tutorial flag is set.
std::shared_ptr<LevelConfig> Entry(bool tutorial) {
    auto entry = std::make_shared<LevelConfig>();
    entry->isTutorial = tutorial;
    return entry;
}

// Wires the tutorial model by hand to a packs model, its config and the two signals, without an
// injector. Members keep their addresses for the fixture's whole life, so the plain pointers
// between them stay valid.
struct Fixture {
    /// The first pack from `kinds`: 't' a tutorial level, 'n' another, '_' an empty slot.
    explicit Fixture(std::optional<std::string> kinds) {
        LevelPacksData packs;
        if (kinds) {
            // Without kinds the config holds no packs at all, which differs from an empty string,
            // where pack 0 exists but has no levels.
            packs.levelPacks.resize(2);
            for (char k : *kinds) packs.levelPacks[0].levels.push_back(k == '_' ? nullptr : Entry(k == 't'));
            packs.levelPacks[1].levels = {Entry(false)};
        }
        config.SetPacks(std::move(packs));
        packsModel.levelPacksConfig = &config;
        packsModel.unlockPolicy = &policy;
        packsModel.levelPackUnlocked = &unlocked;
        model.levelPacksModel = &packsModel;
        model.levelPacksConfig = &config;
        model.gameplayLoaded = &loaded;
        model.ftueRefresh = &refresh;
        listener = refresh.AddListener([this](bool isFTUE) { refreshes.push_back(isFTUE); });
    }

    // Saves the completion before announcing the next level, because the model judges by saved
    // progress when the load is reported.
    void WinAndLoadNext(int level) {
        packsModel.SetLevelCompleted(0, level, 0);
        loaded.Dispatch(Tuple<int, int>(0, level + 1));
    }

    PreferencesStore store = PreferencesStore::InMemory();
    LevelPacksConfig config;
    ProgressionUnlocksEveryPack policy;
    LevelPackUnlockedSignal unlocked;
    LevelPacksModel packsModel{store};
    GameplayLoadedSignal loaded;
    FTUERefreshSignal refresh;
    FTUEModel model;
    std::vector<bool> refreshes;
    Connection listener;
};

TEST(FTUEModel, CountsTheTutorialLevelsThatOpenTheFirstPack) {
    struct Case {
        std::optional<std::string> kinds;
        int expected;
    };
    // The count stops at the first entry that is not a tutorial level: "tttn" gives 3, "tntn"
    // gives 1, and the empty slot in "tt_t" ends it at 2. A pack made of tutorial levels alone,
    // "ttt", gives 0.
    for (const Case& c : {Case{std::nullopt, 0}, Case{"", 0}, Case{"tttn", 3}, Case{"nttt", 0},
                          Case{"tt_t", 2}, Case{"ttt", 0}, Case{"tntn", 1}}) {
        SCOPED_TRACE(c.kinds.value_or("no packs"));
        Fixture f(c.kinds);
        EXPECT_EQ(f.model.NumFTUELevels(), c.expected);
    }
}

TEST(FTUEModel, StartsFromTheSavedProgress) {
    Fixture fresh("ttnn");
    fresh.model.Init();
    EXPECT_TRUE(fresh.model.IsFTUE());

    // Both tutorial levels are completed before Init, so the saved progress is already past them.
    Fixture past("ttnn");
    past.packsModel.SetLevelCompleted(0, 0, 0);
    past.packsModel.SetLevelCompleted(0, 1, 0);
    past.model.Init();
    EXPECT_FALSE(past.model.IsFTUE());

    Fixture none("nnn");
    none.model.Init();
    EXPECT_FALSE(none.model.IsFTUE()) << "no tutorial levels, no tutorial";
}

TEST(FTUEModel, TheEndOfTheTutorialIsAnnouncedOnceAsTheNextLevelLoads) {
    Fixture f("ttnn");
    f.model.Init();
    // One of two tutorial levels is done, so the tutorial goes on and nothing is sent.
    f.WinAndLoadNext(0);
    EXPECT_TRUE(f.model.IsFTUE());
    EXPECT_TRUE(f.refreshes.empty());
    f.WinAndLoadNext(1);
    EXPECT_FALSE(f.model.IsFTUE());
    // Neither a later win nor a return to the first level may announce the end again, so the list
    // still holds a single false.
    f.WinAndLoadNext(2);
    f.loaded.Dispatch(Tuple<int, int>(0, 0));
    EXPECT_EQ(f.refreshes, std::vector<bool>{false});
}

}  // namespace
}  // namespace vora
