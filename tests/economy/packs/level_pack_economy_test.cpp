// The pack economy's config and commands on real models over an in-memory store: entries outside
// the list, unusable values, the currency unlock (once, only when covered, nothing for an open
// pack), the placement unlock (its own completion only, one request at a time) and the reward with
// its double.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/packs/level_pack_economy_commands.hpp"
#include "economy/packs/level_pack_economy_config.hpp"
#include "engine/core/json.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "generation/level_pack_data.hpp"

namespace vora {
namespace {

using Level = Tuple<int, int>;

/// Answers CanShow and TryShowAd as told; records the requests.
class FakeAds final : public IAdsModel {
public:
    // One flag answers both CanShow and TryShowAd, so the two agree; a test clears it to have
    // requests refused.
    bool show = true;
    std::vector<AdPlacement> requests;
    void Init() override {}
    bool CanShow(AdPlacement, bool) override { return show; }
    // The placement is recorded before the answer is given, so a refused request is listed too.
    bool TryShowAd(AdPlacement placement) override {
        requests.push_back(placement);
        return show;
    }
    void HandleBanner() override {}
    bool IsBannerShown() override { return false; }
};

// Three packs of two levels; pack 2 (id 1) costs 300 and pays 150, pack 3 costs 500.
class LevelPackEconomyTest : public testing::RuntimeTest {
protected:
    // Wires the models to the fixture's own configs and store. The two models sit behind pointers
    // because they are built here in the body, and so that a test can replace one over the same
    // store.
    LevelPackEconomyTest() {
        LevelPacksData packs;
        for (int p = 0; p < 3; ++p) {
            LevelPackData pack;
            for (int l = 0; l < 2; ++l) pack.levels.push_back(std::make_shared<BakedLevelConfig>());
            packs.levelPacks.push_back(std::move(pack));
        }
        packsConfig.SetPacks(std::move(packs));
        // Rows are matched to packs by index and list the reward before the price: {150, 300}
        // makes pack id 1 pay 150 and cost 300. Swapping the two numbers would still compile.
        economy.levelPackDatas = {{100, 0}, {150, 300}, {200, 500}};
        economy.starRewardAmount = 10;
        packsModel = std::make_unique<LevelPacksModel>(store);
        packsModel->levelPacksConfig = &packsConfig;
        economyModel = std::make_unique<EconomyModel>(store);
        economyModel->economyConfig = &economyValues;
        // Both listeners write to members of this fixture, so their connections are kept as
        // members declared after the vector and the counter, and are destroyed before them.
        loads = loadGameplay.AddListener([this](Tuple<int, int> level) { loaded.push_back(level); });
        noCurrency = showNoCurrency.AddListener([this] { ++noCurrencyWindows; });
    }

    // A template because the currency and the placement command are separate types that share
    // these four pointers; a command type without one of them does not compile here.
    template <class C>
    void Open(C& command) {
        command.loadGameplay = &loadGameplay;
        command.showTab = &showTab;
        command.showLevelPack = &showLevelPack;
        command.windowModel = &windowModel;
    }
    // The command lives on the stack and is gone when this returns, so whatever the unlock does
    // has to happen inside Execute. A further call starts with a fresh command and finds earlier
    // results only in the models.
    void UnlockForCoins(int pack) {
        TryUnlockLevelPackCurrencyCommand command;
        Open(command);
        command.packID = pack;
        command.levelPacksModel = packsModel.get();
        command.economyConfig = &economy;
        command.economyModel = economyModel.get();
        command.showNoCurrency = &showNoCurrency;
        command.Execute();
    }
    // Returns the command instead of dropping it, because the unlock finishes later, when
    // adComplete is dispatched. The caller has to hold the result until then.
    std::unique_ptr<TryUnlockLevelPackAdCommand> UnlockThroughPlacement(int pack) {
        auto command = std::make_unique<TryUnlockLevelPackAdCommand>();
        Open(*command);
        command->packID = pack;
        command->levelPacksModel = packsModel.get();
        command->adsModel = &ads;
        command->adComplete = &adComplete;
        command->Execute();
        return command;
    }
    // Builds a new command for every claim, so what was already paid has to be remembered by the
    // models and not by the command.
    void Claim(int pack) {
        ClaimLevelPackRewardCommand command;
        command.packID = pack;
        command.levelPacksModel = packsModel.get();
        command.economyConfig = &economy;
        command.economyModel = economyModel.get();
        command.Execute();
    }
    // Completes both levels of the pack; the bound must match the two levels per pack made in the
    // constructor.
    void Complete(int pack) {
        for (int l = 0; l < 2; ++l) packsModel->SetLevelCompleted(pack, l, 0);
    }

    // Declared before the models built on it, so it is destroyed after them.
    PreferencesStore store = PreferencesStore::InMemory();
    LevelPacksConfig packsConfig;
    LevelPackEconomyConfig economy;
    EconomyConfig economyValues;
    std::unique_ptr<LevelPacksModel> packsModel;
    std::unique_ptr<EconomyModel> economyModel;
    LoadGameplaySignal loadGameplay;
    ShowTabSignal showTab;
    ShowLevelPackSignal showLevelPack;
    ShowNoCurrencyWindowSignal showNoCurrency;
    AdCompleteSignal adComplete;
    WindowModel windowModel;
    FakeAds ads;
    std::vector<Tuple<int, int>> loaded;
    int noCurrencyWindows = 0;
    Connection loads;
    Connection noCurrency;
};

TEST(LevelPackEconomyConfig, AnIdOutsideTheListIsFreeRewardlessAndUnlockedByProgression) {
    LevelPackEconomyConfig config;
    // The flag is set to false here because the fallback for an unknown id is true; otherwise the
    // two could not be told apart.
    config.levelPackDatas = {{150, 300, false}};
    EXPECT_EQ(config.GetData(0).price, 300);
    EXPECT_EQ(config.GetData(0).reward, 150);
    EXPECT_FALSE(config.GetData(0).unlockWithProgression);
    // Covers an id below the list, the first one past its single row, and one far beyond.
    for (int id : {-1, 1, 99}) {
        const LevelPackEconomyData data = config.GetData(id);
        EXPECT_EQ(data.price, 0) << id;
        EXPECT_EQ(data.reward, 0) << id;
        EXPECT_TRUE(data.unlockWithProgression) << id;
    }
    // The policy has to give the config's answer: row 0 says false, and id 1, which has no row,
    // falls back to true.
    EconomyPackUnlockPolicy policy;
    policy.config = &config;
    EXPECT_FALSE(policy.UnlocksWithProgression(0));
    EXPECT_TRUE(policy.UnlocksWithProgression(1));
}

TEST(LevelPackEconomyConfig, NegativeAmountsAreRefusedWithTheirMember) {
    const struct {
        const char* json;
        const char* error;  // empty: usable
    } cases[] = {
        {R"({"levelPackDatas":[{"price":10,"reward":5}],"starRewardAmount":10})", ""},
        {R"({"levelPackDatas":[{"price":-1}]})", "levelPackDatas[0].price is -1, below 0"},
        {R"({"levelPackDatas":[{},{"reward":-5}]})", "levelPackDatas[1].reward is -5, below 0"},
        {R"({"starRewardAmount":-10})", "starRewardAmount is -10, below 0"},
    };
    for (const auto& c : cases) {
        LevelPackEconomyConfig config;
        // Reading accepts a negative amount, and CheckValues reports it afterwards with the row
        // and member. In the third case the empty row 0 passes, so the message names row 1.
        config.ReadJson(Json::parse(c.json));
        EXPECT_EQ(config.CheckValues(), c.error) << c.json;
    }
}

TEST_F(LevelPackEconomyTest, TheCurrencyUnlockSpendsThePriceOnceAndOnlyWhenCovered) {
    const struct {
        const char* name;
        int coins;
        bool openBefore;
        int coinsAfter;
        bool noCurrencyWindow;
    } cases[] = {
        {"covered", 350, false, 50, false},
        {"exactly", 300, false, 0, false},
        {"short", 299, false, 299, true},
        {"open already", 350, true, 350, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty store. The packs model is rebuilt, but the economy model
        // is kept, so clearing the store must also reset its balance: with 50 left over from
        // "covered", "exactly" would end at 50 instead of 0.
        store.DeleteAll();
        packsModel = std::make_unique<LevelPacksModel>(store);
        packsModel->levelPacksConfig = &packsConfig;
        if (c.openBefore) packsModel->UnlockPack(1);
        economyModel->AddCurrency(c.coins);
        loaded.clear();
        noCurrencyWindows = 0;
        UnlockForCoins(1);
        UnlockForCoins(1);  // a second press spends nothing more
        EXPECT_EQ(economyModel->CurrencyAmount(), c.coinsAfter);
        // The short case is the one that leaves the pack locked, so a single flag gives both the
        // window and the lock expectation.
        EXPECT_EQ(packsModel->IsPackUnlocked(1), !c.noCurrencyWindow);
        // Both presses are refused when the balance is short, and each opens the window: 299 stays
        // below 300 the second time as well.
        EXPECT_EQ(noCurrencyWindows, c.noCurrencyWindow ? 2 : 0);
        if (!c.noCurrencyWindow) {
            // The second press finds the pack open and loads it again without charging, hence two
            // loads. The assertion also guards the index below.
            ASSERT_EQ(loaded.size(), 2u);
            EXPECT_EQ(loaded[0], Level(1, 0)) << "the pack opens at its first level";
        }
        // The stored balance and unlock agree with what the models show (the set-up's own unlock
        // waits for the deferred write).
        StepFrames(8);
        // The default "{}" keeps the parse valid when no pack save was written.
        const Json save = Json::parse(store.GetString(LevelPacksModel::kSaveKey, "{}"));
        const Json::json_pointer unlockedFlag("/packs/1/isUnlocked");
        // The entry is looked up before it is read, since a const document cannot create a missing
        // one; an absent flag counts as locked.
        EXPECT_EQ(save.contains(unlockedFlag) && save[unlockedFlag].get<bool>(), !c.noCurrencyWindow);
        EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey), c.coinsAfter);
    }
}

TEST_F(LevelPackEconomyTest, ThePlacementUnlockHearsOnlyItsOwnCompletionAndOneRequestAtATime) {
    auto command = UnlockThroughPlacement(1);
    ASSERT_EQ(ads.requests, std::vector<AdPlacement>{AdPlacement::LevelPack});
    // Held to the end of the test, so the single load expected later also shows that this
    // turned-away command does not act on the first one's completion.
    auto second = UnlockThroughPlacement(1);
    EXPECT_EQ(ads.requests.size(), 1u) << "one request is pending";

    adComplete.Dispatch(AdResultData(AdPlacement::DoubleGift, AdResult::Finished, "null"));
    EXPECT_FALSE(packsModel->IsPackUnlocked(1)) << "another placement's completion";
    EXPECT_TRUE(TryUnlockLevelPackAdCommand::Pending());
    // A skip ends the request without unlocking, which frees the way for the next command.
    adComplete.Dispatch(AdResultData(AdPlacement::LevelPack, AdResult::Skipped, "null"));
    EXPECT_FALSE(packsModel->IsPackUnlocked(1)) << "a skipped placement leaves the pack locked";
    EXPECT_FALSE(TryUnlockLevelPackAdCommand::Pending());
    EXPECT_TRUE(loaded.empty());

    // The new command runs before the assignment destroys the old one, so destroying a finished
    // command must not cancel the request now pending.
    command = UnlockThroughPlacement(1);
    adComplete.Dispatch(AdResultData(AdPlacement::LevelPack, AdResult::Finished, "null"));
    EXPECT_TRUE(packsModel->IsPackUnlocked(1));
    EXPECT_EQ(loaded, std::vector<Level>{Level(1, 0)});
    adComplete.Dispatch(AdResultData(AdPlacement::LevelPack, AdResult::Finished, "null"));
    EXPECT_EQ(loaded.size(), 1u) << "the command stopped listening";

    ads.show = false;
    auto refused = UnlockThroughPlacement(2);
    EXPECT_FALSE(TryUnlockLevelPackAdCommand::Pending()) << "a refused request leaves nothing pending";
    EXPECT_FALSE(packsModel->IsPackUnlocked(2));
    // No coins were added in this test, so zero shows that unlocking through a placement neither
    // charges nor pays.
    EXPECT_EQ(economyModel->CurrencyAmount(), 0);
}

TEST_F(LevelPackEconomyTest, TheRewardIsPaidOnceThenItsDoubleOnceThenNothing) {
    // Balances after each claim, not amounts paid: 150 for the reward, another 150 for the double,
    // then no change.
    const int expected[] = {150, 300, 300};
    Complete(1);
    for (int paid : expected) {
        Claim(1);
        EXPECT_EQ(economyModel->CurrencyAmount(), paid);
        // Read without stepping any frames, so the paid balance has to reach the store within the
        // claim itself.
        EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey), paid);
    }
    EXPECT_TRUE(packsModel->IsRewardClaimed(1));
    EXPECT_TRUE(packsModel->IsRewardDoubled(1));
}

}  // namespace
}  // namespace vora
