/*
 * Checks the move of an old economy record into separate skin, currency and level pack records.
 * The tests seed an in-memory store, run the migration and compare the stored text and, in places,
 * the log. The old record is the trigger and is removed by a run, so a later run finds nothing to
 * do. If it can't be converted, its text is kept under another key and the other records stay as
 * they were.
 */
#include "framework/persistence/migrate_old_save.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "framework/persistence/json_record.hpp"

namespace vora {
namespace {

class MigrateOldSaveTest : public ::testing::Test {
protected:
    // Builds a new migrator over the same store on each call, so calling it twice stands for two
    // starts of the app. The second argument is the app identifier expected in front of old skin
    // ids.
    void Migrate() { MigrateOldSave(store, "com.vora.puzzle").Migrate(); }

    PreferencesStore store = PreferencesStore::InMemory();
};

TEST_F(MigrateOldSaveTest, OldEconomyMovesToSkinsAndCurrencyOnce) {
    store.SetString("Economy.Save",
                    R"({"hints":3,"skinItems":["com.vora.puzzle.skin2"],"activeSkin":"default"})");
    store.SetInt("Economy.Currency", 20);
    ScopedLogCapture log;
    Migrate();

    // The prefixed skin2 is renumbered to skin8, while default has no prefix and passes through
    // unchanged.
    EXPECT_EQ(store.GetString("Skins.Save"), R"({"unlockedSkins":["skin8"],"activeSkins":["default"]})");
    // Three hints at 150 each make 450.
    EXPECT_EQ(store.GetInt("Economy.Currency"), 450);  // replaced, not added to
    EXPECT_FALSE(store.HasKey("Economy.Save"));
    EXPECT_EQ(store.GetString("LevelPacks.Save"), R"({"packs":[]})");
    EXPECT_TRUE(
        log.Contains("[SaveCompatibility] Unlocked skinID: 'com.vora.puzzle.skin2' copying as 'skin8'."));
    EXPECT_TRUE(log.Contains("[SaveCompatibility] SkinID: 'default' set as active."));
    EXPECT_TRUE(log.Contains("[SaveCompatibility] Granting: '450' currency for '3' hints."));
    EXPECT_EQ(log.Count("[SaveCompatibility]"), 3);

    // A second start finds no old record and touches nothing.
    store.SetInt("Economy.Currency", 999);
    log.Clear();
    Migrate();
    EXPECT_EQ(store.GetInt("Economy.Currency"), 999);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MigrateOldSaveTest, WithoutAnOldRecordNothingIsWritten) {
    store.SetString("Skins.Save", "{broken");
    Migrate();
    // Without Economy.Save the run ends before it looks after other records: even the unreadable
    // skin text is neither repaired nor set aside.
    EXPECT_EQ(store.Keys().size(), 1u);
    EXPECT_EQ(store.GetString("Skins.Save"), "{broken");
}

TEST_F(MigrateOldSaveTest, MergesIntoExistingRecordsAndUnlocksPacksWithFirstLevelDone) {
    // Mixes the forms an old id can take: two with the app's prefix, one with a foreign prefix,
    // one that is unlocked already and default.
    store.SetString("Economy.Save",
                    R"({"hints":0,"skinItems":["com.vora.puzzle.skin1","com.vora.puzzle.skin3",)"
                    R"("legacy.skin4","skin2","default"],"activeSkin":"com.vora.puzzle.skin3"})");
    store.SetString("Skins.Save", R"({"unlockedSkins":["skin2"],"activeSkins":["skin2","neon"]})");
    // In these packs the first level decides. Stars of 2 and 0 unlock packs 0 and 3, while -1
    // keeps pack 1 locked although its second level has a star, and the empty pack 2 stays locked.
    store.SetString("LevelPacks.Save", R"({"packs":[{"levels":[{"stars":2}]},)"
                                       R"({"levels":[{"stars":-1},{"stars":1,"rewardStarsClaimed":1}]},)"
                                       R"({"levels":[]},)"
                                       R"({"levels":[{"stars":0}],"rewardClaimed":true}]})");
    ScopedLogCapture log;
    Migrate();

    // New skins are appended after the existing skin2 without a duplicate, and default is not
    // added to the unlocked ones. The old active skin replaces only the first active entry, so
    // neon stays.
    EXPECT_EQ(store.GetString("Skins.Save"),
              R"({"unlockedSkins":["skin2","skin6","skin7","skin4"],"activeSkins":["skin7","neon"]})");
    EXPECT_EQ(
        store.GetString("LevelPacks.Save"),
        R"({"packs":[{"levels":[{"stars":2,"rewardStarsClaimed":0}],"isUnlocked":true,"rewardClaimed":false,"rewardDoubled":false},)"
        R"({"levels":[{"stars":-1,"rewardStarsClaimed":0},{"stars":1,"rewardStarsClaimed":1}],)"
        R"("isUnlocked":false,"rewardClaimed":false,"rewardDoubled":false},)"
        R"({"levels":[],"isUnlocked":false,"rewardClaimed":false,"rewardDoubled":false},)"
        R"({"levels":[{"stars":0,"rewardStarsClaimed":0}],"isUnlocked":true,"rewardClaimed":true,"rewardDoubled":false}]})");
    // The fallback of -1 tells a stored 0 from a missing key: no hints still write a currency of
    // 0.
    EXPECT_EQ(store.GetInt("Economy.Currency", -1), 0);
    EXPECT_TRUE(log.Contains("[SaveCompatibility] Unlocking pack: '0'."));
    EXPECT_TRUE(log.Contains("[SaveCompatibility] Unlocking pack: '3'."));
    EXPECT_EQ(log.Count("Unlocking pack"), 2);
    EXPECT_TRUE(log.Contains("[SaveCompatibility] SkinID: 'skin7' set as active."));
}

TEST_F(MigrateOldSaveTest, FailureIsLoggedKeepsTheOldTextAsideAndWritesNothingElse) {
    // In the last text 20000000 hints at 150 would make 3000000000, above the signed 32-bit limit
    // of 2147483647. It also names a valid skin, so a missing Skins.Save shows that a late failure
    // leaves no partial result.
    const char* oldTexts[] = {
        "{\"hints\":3,",                                                // not JSON
        R"({"hints":"many"})",                                          // wrong member type
        R"({"hints":20000000,"skinItems":["com.vora.puzzle.skin2"]})",  // currency beyond 32 bits
    };
    for (const char* oldText : oldTexts) {
        SCOPED_TRACE(oldText);
        // The cases share one store, so the text set aside by the previous case has to go first.
        store.DeleteAll();
        store.SetString("Economy.Save", oldText);
        store.SetInt("Economy.Currency", 75);
        ScopedLogCapture log;
        Migrate();
        EXPECT_TRUE(log.Contains("[SaveCompatibility] Save migration failed: "));
        EXPECT_FALSE(store.HasKey("Economy.Save"));
        // The text is kept exactly as it was, even when it is not JSON.
        EXPECT_EQ(store.GetString(UnreadableRecordKey("Economy.Save")), oldText);
        EXPECT_EQ(store.GetInt("Economy.Currency"), 75);
        EXPECT_FALSE(store.HasKey("Skins.Save"));
        EXPECT_FALSE(store.HasKey("LevelPacks.Save"));
    }
}

TEST(MigrateOldSaveSkinIdTest, OldSkinIdsMapToCurrentOnes) {
    // Only ids that start with the given app identifier are renumbered: 1 to 6, 2 to 8 and 3 to 7.
    // Others keep what follows their last dot, so x.com.vora.puzzle.skin2 gives skin2 and an id
    // ending in a dot gives an empty text. The number must match as a whole, or skin10 would be
    // taken for skin1.
    const struct {
        const char* app;
        const char* oldID;
        const char* newID;
    } cases[] = {
        {"com.vora.puzzle", "com.vora.puzzle.skin1", "skin6"},
        {"com.vora.puzzle", "com.vora.puzzle.skin2", "skin8"},
        {"com.vora.puzzle", "com.vora.puzzle.skin3", "skin7"},
        {"com.vora.puzzle", "com.vora.puzzle.skin4", "skin4"},
        {"com.vora.puzzle", "com.vora.puzzle.skin10", "skin10"},
        {"com.vora.puzzle", "other.app.skin1", "skin1"},
        {"com.vora.puzzle", "x.com.vora.puzzle.skin2", "skin2"},
        {"org.example.game", "org.example.game.skin2", "skin8"},
        {"org.example.game", "com.vora.puzzle.skin2", "skin2"},
        {"com.vora.puzzle", "default", "default"},
        {"com.vora.puzzle", "ends.with.", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MigrateOldSave::GetNewSkinID(c.oldID, c.app), c.newID) << c.oldID;
}

class MigrateOldSaveBehaviourTest : public testing::RuntimeTest {};

TEST_F(MigrateOldSaveBehaviourTest, RunsWhenTheBehaviourIsCreated) {
    PreferencesStore store = PreferencesStore::InMemory();
    store.SetString("Economy.Save", R"({"hints":1})");
    // No frame is stepped before the checks, so adding the component must itself run the
    // migration; one hint gives 150.
    engine.Scenes().CreateObject("Migration").AddComponent<MigrateOldSave>(store);
    EXPECT_FALSE(store.HasKey("Economy.Save"));
    EXPECT_EQ(store.GetInt("Economy.Currency"), 150);
}

}  // namespace
}  // namespace vora
