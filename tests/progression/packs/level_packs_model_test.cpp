/*
 * Tests how progress through level packs is unlocked, counted, merged and written. The fixture
 * owns an in-memory store, the pack configuration, an unlock policy and a signal; each model is
 * built on these, so a second model on the same store acts as the next run of the game. Changes
 * reach the save record in memory first. Some are stored at once, others by a deferred write one
 * second later, which tests reach by stepping frames. What was really written is read from the
 * stored text and not asked of the model.
 */
#include "progression/packs/level_packs_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "framework/persistence/migration_records.hpp"

namespace vora {
namespace {

using Level = LevelPacksModel::Level;

/// Packs of the given sizes; every level can award `stars`.
LevelPacksData MakePacks(const std::vector<int>& sizes, int stars = 3) {
    LevelPacksData packs;
    for (int size : sizes) {
        LevelPackData pack;
        for (int i = 0; i < size; ++i) {
            auto entry = std::make_shared<BakedLevelConfig>();
            entry->stars = stars;
            entry->seed = i;
            pack.levels.push_back(std::move(entry));
        }
        packs.levelPacks.push_back(std::move(pack));
    }
    return packs;
}

/// Packs listed here do not unlock with progression.
class FixedPolicy : public IPackUnlockPolicy {
public:
    // Empty by default, so every pack opens with progression until a test names exceptions.
    std::set<int> notByProgression;
    bool UnlocksWithProgression(int packID) const override { return !notByProgression.contains(packID); }
};

// Four packs of 3, 2, 2 and 0 levels (the last still empty); frames are a quarter second.
class LevelPacksModelTest : public testing::RuntimeTest {
protected:
    // Tests that need other packs replace the configuration before they call Make().
    LevelPacksModelTest() { config.SetPacks(MakePacks({3, 2, 2, 0})); }

    // The model gets plain pointers to fixture members, which outlive it because a model lives
    // inside one test body. They are set after construction, so the constructor has to do without
    // them.
    std::unique_ptr<LevelPacksModel> Make() {
        auto model = std::make_unique<LevelPacksModel>(store);
        model->levelPacksConfig = &config;
        model->unlockPolicy = &policy;
        model->levelPackUnlocked = &unlocked;
        return model;
    }
    /// Completes every level of the pack with `stars`.
    void CompletePack(LevelPacksModel& model, int pack, int stars = 3) {
        // Goes in level order up to the configured count, so the pack's last level is completed
        // last, and a pack without levels is left alone.
        for (int l = 0; l < config.NumLevels(pack); ++l) model.SetLevelCompleted(pack, l, stars);
    }
    std::string Stored() const { return store.GetString(LevelPacksModel::kSaveKey); }
    /// The stored record, read without a model (a model would write on its own).
    LevelPacksSave StoredSave() const {
        LevelPacksSave saved;
        // Before the first write the text is empty and would not parse, so a default record is
        // returned.
        if (!Stored().empty()) FromJsonOverwrite(Json::parse(Stored()), saved);
        return saved;
    }

    PreferencesStore store = PreferencesStore::InMemory();
    LevelPacksConfig config;
    FixedPolicy policy;
    LevelPackUnlockedSignal unlocked;
};

TEST_F(LevelPacksModelTest, FreshSaveUnlocksOnlyPackZeroAndStartsAtItsFirstLevel) {
    auto model = Make();
    for (int p = 0; p < config.NumPacks(); ++p) {
        EXPECT_EQ(model->IsPackUnlocked(p), p == 0) << p;
        // The first level of a pack answers true even while the pack is locked, so this answer
        // alone does not say that the level can be played; IsPackUnlocked has to be asked as well.
        EXPECT_TRUE(model->IsLevelUnlocked(p, 0)) << p;
    }
    EXPECT_FALSE(model->IsPackUnlocked(-1));
    EXPECT_EQ(model->CurrentPack(), 0);
    EXPECT_EQ(model->CurrentLevel(), Level(0, 0));
    EXPECT_EQ(model->NumCollectedStars(), 0);
    EXPECT_EQ(model->NumCompletedLevels(), 0);
}

TEST_F(LevelPacksModelTest, PackZeroIsUnlockedEvenWhenTheSaveSaysOtherwise) {
    store.SetString(LevelPacksModel::kSaveKey, R"({"packs":[{"isUnlocked":false}]})");
    auto model = Make();
    EXPECT_TRUE(model->IsPackUnlocked(0));
    // The record itself is corrected, not just the answer, so a later write stores pack 0 as
    // unlocked.
    EXPECT_TRUE(model->save.packs[0].isUnlocked);
}

TEST_F(LevelPacksModelTest, LevelIsUnlockedWhenThePreviousOneIsCompletedWhateverThePack) {
    auto model = Make();
    model->SetLevelCompleted(0, 0, 0);  // completed with no stars
    model->SetLevelCompleted(2, 0, 1);  // pack 2 is locked: not part of the test
    model->SetLevelCompleted(3, 0, 1);  // pack 3 has no configured levels
    // Only the level before counts: (0, 1) is open after a win without stars, (0, 2) is not
    // because (0, 1) was never completed, and (2, 1) is open although pack 2 is locked. Level 0
    // has nothing before it, so it is open even in pack 9, which does not exist.
    const struct {
        int pack, level;
        bool unlocked;
    } cases[] = {
        {0, 1, true}, {0, 2, false}, {1, 1, false}, {2, 1, true}, {3, 0, true}, {3, 1, false}, {9, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model->IsLevelUnlocked(c.pack, c.level), c.unlocked) << c.pack << "," << c.level;
    }
}

TEST_F(LevelPacksModelTest, CompletingAgainKeepsTheBestStarsAndNotifiesEveryTime) {
    auto model = Make();
    std::vector<std::pair<int, int>> completed;
    Connection listener = model->OnLevelCompleted.AddListener(
        [&](int pack, int level) { completed.emplace_back(pack, level); });
    // The second number is the best result so far: 1 and 0 stars after a 2 leave it at 2, then 3
    // raises it.
    const struct { int stars, best; } wins[] = {{2, 2}, {1, 2}, {0, 2}, {3, 3}};
    for (const auto& win : wins) {
        model->SetLevelCompleted(0, 1, win.stars);
        EXPECT_EQ(model->NumCollectedStars(0, 1), win.best);
        EXPECT_TRUE(model->IsLevelCompleted(0, 1));
    }
    // Two of the four wins brought nothing better, yet the listeners heard of them as well.
    EXPECT_EQ(completed.size(), 4u);
    EXPECT_EQ(completed.front(), std::make_pair(0, 1));
}

TEST_F(LevelPacksModelTest, FinishingAPackUnlocksTheNextOneOnlyWhenProgressionUnlocksIt) {
    const struct {
        const char* name;
        int pack;
        std::set<int> notByProgression;
        std::optional<int> unlockedPack;
    } cases[] = {
        {"by progression", 0, {}, 1},
        {"not by progression", 0, {1}, std::nullopt},
        {"next pack still empty", 2, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store. Without this the next model would load packs opened in the row
        // before, and their unlock would not be announced again.
        store.DeleteAll();
        policy.notByProgression = c.notByProgression;
        auto model = Make();
        // An unlock is told in two places, the shared signal and the model's own event, and each
        // must name the pack exactly once.
        std::vector<int> signalled, called;
        Connection s = unlocked.AddListener([&](int p) { signalled.push_back(p); });
        Connection o = model->OnPackUnlocked.AddListener([&](int p) { called.push_back(p); });
        CompletePack(*model, c.pack);
        CompletePack(*model, c.pack);  // a repeat of the last level unlocks nothing new
        const std::vector<int> expected =
            c.unlockedPack ? std::vector<int>{*c.unlockedPack} : std::vector<int>{};
        EXPECT_EQ(signalled, expected);
        EXPECT_EQ(called, expected);
        // In the third row this is pack 3: it opens although it has no levels yet and although
        // pack 2, whose levels were completed, was itself never unlocked.
        EXPECT_EQ(model->IsPackUnlocked(c.pack + 1), c.unlockedPack.has_value());
    }
}

TEST_F(LevelPacksModelTest, FinishingTheLastConfiguredPackUnlocksNothing) {
    config.SetPacks(MakePacks({1, 1}));
    auto model = Make();
    // Done before the listener is attached, so that a signal from this unlock cannot be counted.
    model->UnlockPack(1);
    int signals = 0;
    Connection s = unlocked.AddListener([&](int) { ++signals; });
    model->SetLevelCompleted(1, 0, 3);
    EXPECT_EQ(signals, 0);
    // The save holds packs 0 and 1; finishing the last one must not add a record for a pack that
    // is not configured.
    EXPECT_EQ(model->save.NumPacks(), 2);
}

TEST_F(LevelPacksModelTest, CurrentLevelFollowsProgressAcrossPackEnds) {
    // Keeps pack 2 shut when pack 1 is finished, so that the test can reach a complete pack
    // standing in front of a locked one.
    policy.notByProgression = {2};
    auto model = Make();
    model->SetLevelCompleted(0, 0, 3);
    EXPECT_EQ(model->CurrentLevel(), Level(0, 1));
    // A gap: the first level not completed is the current one.
    model->SetLevelCompleted(0, 2, 3);
    EXPECT_EQ(model->CurrentLevel(), Level(0, 1));
    model->SetLevelCompleted(0, 1, 3);
    EXPECT_EQ(model->CurrentLevel(), Level(1, 0));
    // Pack 1 done and pack 2 locked: the last level of pack 1.
    CompletePack(*model, 1);
    EXPECT_FALSE(model->IsPackUnlocked(2));
    EXPECT_EQ(model->CurrentPack(), 1);
    EXPECT_EQ(model->CurrentLevel(), Level(1, 1));
    // Every saved pack unlocked and complete: the last saved pack. Pack 3 has no levels to play.
    model->UnlockPack(2);
    // Finishing pack 2 opens pack 3 by progression, so the current pack moves on to 3. It has no
    // levels, and the answer is then no level at all, not the last one of pack 2.
    CompletePack(*model, 2);
    EXPECT_EQ(model->CurrentPack(), 3);
    EXPECT_EQ(model->CurrentLevel(), std::nullopt);
}

TEST_F(LevelPacksModelTest, CurrentLevelIsNoneWithoutPacks) {
    config.SetPacks({});
    auto model = Make();
    // Pack 0 is named as current even when there are no packs, so callers have to test the level
    // for nullopt and cannot rely on the pack number.
    EXPECT_EQ(model->CurrentPack(), 0);
    EXPECT_EQ(model->CurrentLevel(), std::nullopt);
}

TEST_F(LevelPacksModelTest, NextLevelSkipsLockedPacksAndEndsAfterTheLastUnlockedOne) {
    config.SetPacks(MakePacks({2, 1, 2, 1}));
    auto model = Make();
    model->UnlockPack(2);
    // Nothing is completed in this test, so the next level follows from order and locks alone, not
    // from progress.
    const struct {
        int pack, level;
        std::optional<Level> next;
    } cases[] = {
        {0, 0, Level(0, 1)},
        {0, 1, Level(2, 0)},  // pack 1 locked
        {2, 0, Level(2, 1)},
        {2, 1, std::nullopt},  // pack 3 locked, no pack after it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model->NextLevel(Level(c.pack, c.level)), c.next) << c.pack << "," << c.level;
    }
    model->UnlockPack(3);
    EXPECT_EQ(model->NextLevel(2, 1), Level(3, 0));
    EXPECT_EQ(model->NextLevel(3, 0), std::nullopt);
}

TEST_F(LevelPacksModelTest, LastLevelInPack) {
    auto model = Make();
    // An index past the end, such as 5 in a pack of 3 levels, counts as last, while a negative
    // pack or level does not.
    const struct {
        int pack, level;
        bool last;
    } cases[] = {{0, 1, false}, {0, 2, true}, {0, 5, true}, {1, 1, true}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(model->IsLevelLastInPack(c.pack, c.level), c.last) << c.pack << "," << c.level;
    }
}

TEST_F(LevelPacksModelTest, StarAndCompletionCountsOverLevelsPacksAndAll) {
    auto model = Make();
    model->UnlockPack(2);
    model->SetLevelCompleted(0, 0, 2);
    // A win without stars adds 0 to the star sums but 1 to the completion counts, so pack 0 has 2
    // stars and 2 completed levels.
    model->SetLevelCompleted(0, 1, 0);
    model->SetLevelCompleted(2, 0, 3);
    model->SetLevelCompleted(2, 1, 1);
    model->IsLevelCompleted(1, 1);  // touches pack 1: records without progress
    EXPECT_EQ(model->NumCollectedStars(0, 2), 0);
    EXPECT_EQ(model->NumCollectedStars(0), 2);
    EXPECT_EQ(model->NumCollectedStars(2), 4);
    // 2 + 0 from pack 0 and 3 + 1 from pack 2. The star total goes past the pack without progress,
    // unlike the completion total below.
    EXPECT_EQ(model->NumCollectedStars(), 6);
    EXPECT_EQ(model->NumCompletedLevels(0), 2);
    EXPECT_EQ(model->NumCompletedLevels(1), 0);
    EXPECT_EQ(model->NumCompletedLevels(2), 2);
    // Stops at pack 1, which has nothing completed.
    EXPECT_EQ(model->NumCompletedLevels(), 2);
    // A gap ends the run of a pack.
    model->SetLevelCompleted(0, 0, 2);
    // A value of -1 means never completed. It is written straight into the save because
    // SetLevelCompleted keeps the best result and would not lower it. Level 1 is still completed,
    // but the count starts at level 0 and ends there.
    model->save.packs[0].levels[0].stars = -1;
    EXPECT_EQ(model->NumCompletedLevels(0), 0);
}

TEST_F(LevelPacksModelTest, StarSumsStopAtTheLargestCount) {
    auto model = Make();
    for (int l = 0; l < 3; ++l) model->SetLevelCompleted(0, l, 1);
    // This is the largest 32-bit signed int, so two such levels already exceed the range. The sums
    // must stay at the limit, since signed overflow is undefined and could turn the total
    // negative.
    for (auto& level : model->save.packs[0].levels) level.stars = 0x7fffffff;
    model->SetLevelCompleted(1, 0, 0x7fffffff);
    EXPECT_EQ(model->NumCollectedStars(0), 0x7fffffff);
    EXPECT_EQ(model->NumCollectedStars(), 0x7fffffff);
}

TEST_F(LevelPacksModelTest, RewardClaimsGrowOnlyByNewlyEarnedStars) {
    auto model = Make();
    // The return value is the growth over the earlier claim, the part still to be paid: 2 at
    // first, then 3 - 2 = 1, then 0 for the same or a lower count, which also leaves the claim at
    // 3.
    EXPECT_EQ(model->SetLevelRewardClaimed(0, 1, 2), 2);
    EXPECT_EQ(model->SetLevelRewardClaimed(0, 1, 3), 1);
    EXPECT_EQ(model->SetLevelRewardClaimed(0, 1, 3), 0);
    EXPECT_EQ(model->SetLevelRewardClaimed(0, 1, 1), 0);
    EXPECT_EQ(model->GetLevelRewardClaimed(0, 1), 3);
    EXPECT_FALSE(model->IsRewardClaimed(1));
    model->SetRewardClaimed(1);
    EXPECT_TRUE(model->IsRewardClaimed(1));
}

// A claim and its payment are stored at once, in one write, or not at all.
TEST_F(LevelPacksModelTest, AClaimIsStoredAtOnceWithItsPaymentOrNotAtAll) {
    auto model = Make();
    // Four quarter-second frames let the write pending since start-up go out, so IsSaveScheduled()
    // below speaks of the claim alone.
    StepFrames(4);
    std::vector<int> paid;
    auto pay = [&](int grown) {
        paid.push_back(grown);
        // The callback receives the newly claimed stars, not the total. At 10 coins each, the
        // first claim of 2 leaves 20 coins.
        store.SetInt("Coins", store.GetInt("Coins") + grown * 10);
    };
    EXPECT_EQ(model->ClaimLevelReward(0, 1, 2, pay), 2);
    EXPECT_EQ(StoredSave().packs[0].levels[1].rewardStarsClaimed, 2) << "no wait for the deferred write";
    EXPECT_EQ(store.GetInt("Coins"), 20);
    EXPECT_FALSE(model->IsSaveScheduled());
    EXPECT_EQ(model->ClaimLevelReward(0, 1, 2, pay), 0);
    EXPECT_EQ(model->ClaimLevelReward(0, 1, 1, pay), 0);
    EXPECT_EQ(paid, std::vector<int>{2}) << "nothing new, nothing paid";

    // The payment cannot be stored: the claim stays where it was, in memory and in the store.
    ScopedLogCapture log;
    EXPECT_EQ(model->ClaimLevelReward(0, 1, 3,
                                      [&](int) {
                                          // This write is fine by itself, but the refused one
                                          // after it makes the whole group fail, so the coins must
                                          // fall back from 30 to 20 together with the claim.
                                          store.SetInt("Coins", 30);
                                          store.SetString({}, "refused");  // a key without text binds as NULL
                                      }),
              0);
    EXPECT_TRUE(log.Contains("could not be stored"));
    EXPECT_EQ(model->GetLevelRewardClaimed(0, 1), 2);
    EXPECT_EQ(store.GetInt("Coins"), 20);
    // Asks for a save and waits out the delay to show that a later write does not carry the
    // withdrawn claim into the store after all.
    model->Save();
    StepFrames(4);
    EXPECT_EQ(StoredSave().packs[0].levels[1].rewardStarsClaimed, 2);
    EXPECT_EQ(model->ClaimLevelReward(0, 1, 3, pay), 1) << "the star is still there to claim";
}

// A pack's paid unlock, its reward and the reward's double: each step is stored at once with its
// payment, happens once, and when its payment cannot be stored leaves neither behind.
TEST_F(LevelPacksModelTest, PackStepsAreStoredWithTheirPaymentOnceOrNotAtAll) {
    auto model = Make();
    // Finishing pack 0 opens pack 1 and leaves pack 2 locked, which the paid unlock in the first
    // row needs.
    CompletePack(*model, 0);
    StepFrames(4);
    int announced = 0;
    // Adds 1 for pack 2 and 0 for other packs. It is attached before the failing attempt, so an
    // unlock announced despite the refused payment would show up as well.
    Connection listener = unlocked.AddListener([&](int p) { announced += p == 2; });
    using Step = std::function<bool(LevelPacksModel&, const std::function<void()>&)>;
    const struct {
        const char* name;
        Step step;
        // Asked of a record parsed from the store, so a change that exists only in the model's
        // memory cannot satisfy it.
        std::function<bool(LevelPacksSave&)> stored;
        int pack;
    } steps[] = {
        {"unlock",
         [](LevelPacksModel& m, const std::function<void()>& pay) { return m.UnlockPackPaid(2, pay); },
         [](LevelPacksSave& s) { return s.GetPack(2)->isUnlocked; }, 2},
        {"reward",
         [](LevelPacksModel& m, const std::function<void()>& pay) { return m.ClaimPackReward(0, pay); },
         [](LevelPacksSave& s) { return s.GetPack(0)->rewardClaimed; }, 0},
        {"double",
         [](LevelPacksModel& m, const std::function<void()>& pay) { return m.ClaimPackRewardDouble(0, pay); },
         [](LevelPacksSave& s) { return s.GetPack(0)->rewardDoubled; }, 0},
    };
    // The order of the rows matters: the double is refused until the reward is claimed. Within a
    // row the failing payment comes first, on the same model, to show that a refused step is not
    // used up and can be taken later.
    for (const auto& c : steps) {
        SCOPED_TRACE(c.name);
        // The payment cannot be stored: the step is not taken, in memory or in the store.
        {
            ScopedLogCapture log;
            EXPECT_FALSE(c.step(*model, [&] {
                store.SetInt("Coins", -1);
                store.SetString({}, "refused");  // a key without text binds as NULL
            }));
            EXPECT_TRUE(log.Contains("could not be stored"));
        }
        model->Save();
        StepFrames(4);
        LevelPacksSave saved = StoredSave();
        EXPECT_FALSE(c.stored(saved));
        // The -1 written by the failed payment was undone together with the step.
        EXPECT_EQ(store.GetInt("Coins"), 0);

        // Counts the calls, while the coins show that the payment was stored. Both must stand at 1
        // after the step has been asked for twice.
        int paid = 0;
        const auto pay = [&] {
            ++paid;
            store.SetInt("Coins", paid);
        };
        EXPECT_TRUE(c.step(*model, pay));
        saved = StoredSave();
        EXPECT_TRUE(c.stored(saved)) << "no wait for the deferred write";
        EXPECT_EQ(store.GetInt("Coins"), 1);
        EXPECT_FALSE(c.step(*model, pay)) << "once";
        EXPECT_EQ(paid, 1);
        // The next row expects 0 coins after its own failed payment.
        store.SetInt("Coins", 0);
    }
    EXPECT_TRUE(model->IsPackUnlocked(2));
    EXPECT_EQ(announced, 1) << "the paid unlock is announced once";
}

TEST_F(LevelPacksModelTest, PackStepsRefuseWhatHasNothingToPay) {
    auto model = Make();
    int paid = 0;
    const auto pay = [&] { ++paid; };
    EXPECT_FALSE(model->UnlockPackPaid(0, pay)) << "pack 0 is open";
    EXPECT_FALSE(model->UnlockPackPaid(9, pay)) << "no such pack";
    EXPECT_FALSE(model->UnlockPackPaid(-1, pay));
    EXPECT_FALSE(model->ClaimPackRewardDouble(1, pay)) << "no double before the reward";
    EXPECT_FALSE(model->ClaimPackReward(-1, pay));
    // Opened without payment first, so the refusal below comes from the pack being open already.
    model->UnlockPack(1);
    EXPECT_FALSE(model->UnlockPackPaid(1, pay)) << "an open pack costs nothing";
    // Each refusal must leave the callback uncalled; otherwise a player could be charged or
    // rewarded for a step that was not taken.
    EXPECT_EQ(paid, 0);
}

TEST_F(LevelPacksModelTest, NegativeIdsChangeNothing) {
    auto model = Make();
    int signals = 0;
    Connection s = unlocked.AddListener([&](int) { ++signals; });
    ScopedLogCapture log;
    model->SetLevelCompleted(-1, 0, 3);
    model->SetLevelCompleted(0, -1, 3);
    model->UnlockPack(-1);
    model->SetRewardClaimed(-1);
    EXPECT_EQ(model->SetLevelRewardClaimed(0, -1, 3), 0);
    EXPECT_EQ(signals, 0);
    // The one record is that of pack 0, present from the start. A negative id must not add
    // another, nor a level inside this one.
    EXPECT_EQ(model->save.NumPacks(), 1);
    EXPECT_TRUE(model->save.packs[0].levels.empty());
    EXPECT_TRUE(log.Contains("does not exist"));
}

TEST_F(LevelPacksModelTest, SaveUsesTheRecordMemberNamesInOrder) {
    auto model = Make();
    model->SetLevelCompleted(0, 0, 2);
    model->SetLevelRewardClaimed(0, 0, 1);
    model->UnlockPack(1);
    model->SetRewardClaimed(1);
    StepFrames(4);
    const std::string expected =
        R"({"packs":[{"levels":[{"stars":2,"rewardStarsClaimed":1}],"isUnlocked":true,"rewardClaimed":false,"rewardDoubled":false},)"
        R"({"levels":[],"isUnlocked":true,"rewardClaimed":true,"rewardDoubled":false}]})";
    // The text is compared as a whole, so renaming, reordering or adding a member fails here, just
    // as it would change the stored format.
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(model->GetJson(), expected);
    // The save migration edits the same record with its own layout.
    LevelPacksSaveLayout layout;
    FromJsonOverwrite(Json::parse(expected), layout);
    // Reading the text into the migration's own type and writing it back must lose nothing, so a
    // member added to one of the two types has to be added to the other.
    EXPECT_EQ(ToJsonText(layout), expected);
}

TEST_F(LevelPacksModelTest, StoredSaveWithMissingMembersOrBadTextLoadsWithDefaults) {
    // A record is taken whole or not at all. In the row with the negative claim the star count 1
    // is fine by itself, but it is dropped too and level 0 reads -1. Missing members are no error:
    // they get their defaults, and pack 0 is unlocked in any case.
    const struct {
        const char* name;
        const char* text;
        int level0Stars;
        bool pack1Unlocked;
        bool failed;
    } cases[] = {
        {"missing members", R"({"packs":[{"levels":[{"stars":2}]},{"isUnlocked":true}]})", 2, true, false},
        {"empty object", "{}", -1, false, false},
        {"not JSON", "{\"packs\":[", -1, false, true},
        {"wrong type", R"({"packs":[{"levels":"none"}]})", -1, false, true},
        {"stars beyond a level", R"({"packs":[{"levels":[{"stars":2147483647}]}]})", -1, false, true},
        {"stars below never", R"({"packs":[{"levels":[{"stars":-2}]}]})", -1, false, true},
        {"negative claim", R"({"packs":[{"levels":[{"stars":1,"rewardStarsClaimed":-5}]}]})", -1, false,
         true},
        {"stars not whole", R"({"packs":[{"levels":[{"stars":2.5}]}]})", -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the text set aside by the row before, so the last check sees what this row
        // left.
        store.DeleteAll();
        store.SetString(LevelPacksModel::kSaveKey, c.text);
        ScopedLogCapture log;
        auto model = Make();
        EXPECT_EQ(model->LoadFailed(), c.failed);
        EXPECT_TRUE(model->IsPackUnlocked(0));
        EXPECT_EQ(model->IsPackUnlocked(1), c.pack1Unlocked);
        EXPECT_EQ(model->save.GetPack(0)->GetLevel(0)->stars, c.level0Stars);
        EXPECT_EQ(model->GetLevelRewardClaimed(0, 0), 0);
        EXPECT_FALSE(model->IsRewardClaimed(0));
        if (c.failed) {
            EXPECT_TRUE(log.Contains("packs[0]") || log.Contains("parse error")) << "the error says where";
            // The unreadable text is kept aside, not lost.
            EXPECT_EQ(store.GetString(UnreadableRecordKey(LevelPacksModel::kSaveKey)), c.text);
        }
    }
}

TEST_F(LevelPacksModelTest, ChangesAreWrittenOneSecondLaterOrAtOnceOnFocusLoss) {
    auto model = Make();
    StepFrames(4);
    // The test has changed nothing yet, so this record is the model's own doing: a new model
    // unlocks pack 0 and has that written.
    EXPECT_EQ(Stored(),
              R"({"packs":[{"levels":[],"isUnlocked":true,"rewardClaimed":false,"rewardDoubled":false}]})");

    // The wait counts from this first change. Two frames make 0.5 s, the third 0.75 s with nothing
    // stored, and the fourth completes the second. The unlock in between does not start the wait
    // anew.
    model->SetRewardClaimed(0);
    StepFrames(2);
    model->UnlockPack(2);  // rides along with the pending write
    Step();
    EXPECT_TRUE(model->IsPackUnlocked(2));
    EXPECT_FALSE(StoredSave().GetPack(0)->rewardClaimed);
    Step();
    EXPECT_TRUE(StoredSave().GetPack(0)->rewardClaimed);
    EXPECT_TRUE(StoredSave().GetPack(2)->isUnlocked);

    model->SetRewardClaimed(1);
    EXPECT_TRUE(model->IsSaveScheduled());
    // The pending write goes out inside this call, without a frame being stepped, because an
    // application in the background may be ended before its next frame.
    engine.Loop().SetFocus(false);
    EXPECT_FALSE(model->IsSaveScheduled());
    // What the next run loads.
    model.reset();
    auto reloaded = Make();
    EXPECT_TRUE(reloaded->IsRewardClaimed(1));
}

// A completed level does not wait for the deferred write: it is stored before the listeners hear of
// it, with the pack its last level opens and any change still pending, in one write. A completion
// the store refuses is logged and written later.
TEST_F(LevelPacksModelTest, ACompletionIsStoredAtOnceWithThePackItOpens) {
    auto model = Make();
    StepFrames(4);
    model->SetRewardClaimed(2);  // pending
    std::vector<std::string> heard;
    // The listeners read the store while they are being called, so each text tells what was
    // already written at that moment. A level not yet stored would show -1, which is why the win
    // with 0 stars is a real check too.
    Connection completed = model->OnLevelCompleted.AddListener([&](int, int level) {
        heard.push_back("completed " + std::to_string(level) + ", stored stars " +
                        std::to_string(StoredSave().GetPack(0)->GetLevel(level)->stars));
    });
    Connection opened = unlocked.AddListener([&](int pack) {
        heard.push_back("unlocked " + std::to_string(pack) + ", stored " +
                        std::to_string(StoredSave().GetPack(pack)->isUnlocked));
    });
    model->SetLevelCompleted(0, 0, 2);
    model->SetLevelCompleted(0, 1, 0);
    EXPECT_FALSE(StoredSave().GetPack(1)->isUnlocked);
    model->SetLevelCompleted(0, 2, 1);
    // This fixes the order as well: the completion is heard before the unlock it causes, and by
    // then both are stored.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed 0, stored stars 2", "completed 1, stored stars 0",
                                               "completed 2, stored stars 1", "unlocked 1, stored 1"}));
    EXPECT_TRUE(StoredSave().GetPack(2)->rewardClaimed) << "the pending change went with it";
    EXPECT_FALSE(model->IsSaveScheduled());

    ScopedLogCapture log;
    {
        // An open group that already failed takes no more writes, as a store that fails would.
        PreferencesStore::Transaction failing(store);
        store.SetString({}, "refused");  // a key without text binds as NULL
        model->SetLevelCompleted(1, 0, 3);
    }
    EXPECT_TRUE(log.Contains("could not be stored"));
    // The default of a level never completed: nothing of the attempt has reached the store.
    EXPECT_EQ(StoredSave().GetPack(1)->GetLevel(0)->stars, -1);
    EXPECT_TRUE(model->IsSaveScheduled()) << "tried again with the deferred write";
    // Eight frames are two seconds, well past the one-second delay of the second try.
    StepFrames(8);
    EXPECT_EQ(StoredSave().GetPack(1)->GetLevel(0)->stars, 3);
}

TEST_F(LevelPacksModelTest, MergeTakesTheBestOfBothButSavesOnlyWhenTheCurrentLevelMovesOn) {
    auto model = Make();
    model->SetLevelCompleted(0, 0, 1);
    StepFrames(4);
    const std::string before = Stored();

    // More stars on a level already completed: the current level stays (0, 1).
    LevelPacksSave stars;
    // GetPack and GetLevel supply records that are not there yet, so an empty save can be filled
    // by index.
    stars.GetPack(0)->GetLevel(0)->stars = 3;
    stars.GetPack(0)->GetLevel(0)->rewardStarsClaimed = 3;
    stars.GetPack(2)->rewardClaimed = true;
    ScopedLogCapture log;
    // False says that the current level did not move. The better values are taken over in memory
    // all the same, but no write is scheduled for them.
    EXPECT_FALSE(model->Merge(stars));
    EXPECT_EQ(model->NumCollectedStars(0, 0), 3);
    EXPECT_EQ(model->GetLevelRewardClaimed(0, 0), 3);
    EXPECT_TRUE(model->IsRewardClaimed(2));
    EXPECT_EQ(model->oldCurrentLevel, Level(0, 1));
    // Two seconds would be enough for a deferred write, so the unchanged text shows that none was
    // pending.
    StepFrames(8);
    EXPECT_EQ(Stored(), before);

    // Further progress in the cloud copy moves the current level on.
    LevelPacksSave ahead;
    // 0 stars already count as completed. These three levels finish pack 0 and, with pack 1 open,
    // the current level moves from (0, 1) to (1, 0).
    for (int l = 0; l < 3; ++l) ahead.GetPack(0)->GetLevel(l)->stars = 0;
    ahead.GetPack(1)->isUnlocked = true;
    EXPECT_TRUE(model->Merge(ahead));
    EXPECT_EQ(model->NumCollectedStars(0, 0), 3);  // the local best survives
    EXPECT_EQ(model->CurrentLevel(), Level(1, 0));
    EXPECT_TRUE(log.Contains("[CloudSave]: Level data merged!"));
    StepFrames(4);
    EXPECT_TRUE(StoredSave().GetPack(1)->isUnlocked);
    // This claim came with the first merge, which wrote nothing; it reaches the store with the
    // write that the second merge causes.
    EXPECT_TRUE(StoredSave().GetPack(2)->rewardClaimed);
}

}  // namespace
}  // namespace vora
