#include "economy/skins/skins_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/skins/skin_commands.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {
namespace {

/// A skins model on a real economy and store, with two categories: colours and a second one.
class SkinsModelTest : public testing::RuntimeTest {
protected:
    SkinsModelTest() {
        economyConfig.hintPrices = {100};
        economy.economyConfig = &economyConfig;
        economy.localClock = &localClock;
        economy.Initialize();
        economy.AddCurrency(1000);
        config.skinItems = {
            {"skins.category.colours", {{"default", "", 0}, {"neon", "", 300}, {"ocean", "", 500}}},
            {"skins.category.other", {{"default", "", 0}, {"gold", "", 800}}},
        };
        Wire(model);
        changes = changed.AddListener([this](int category, std::string id) {
            events.push_back("active " + std::to_string(category) + " " + id);
        });
        unlocks = unlocked.AddListener([this](int category, std::string id) {
            events.push_back("unlocked " + std::to_string(category) + " " + id);
        });
        windows = noCurrency.AddListener([this] { events.push_back("no currency"); });
    }
    ~SkinsModelTest() override { VoraApi::Reset(); }

    void Wire(SkinsModel& m) {
        m.skinsConfig = &config;
        m.economyModel = &economy;
        m.skinUnlocked = &unlocked;
        m.activeSkinChanged = &changed;
        m.refreshSkinUI = &refresh;
        m.Initialize();
    }
    /// A model of the game started again on the same store.
    std::unique_ptr<SkinsModel> Relaunched() {
        auto relaunched = std::make_unique<SkinsModel>(store);
        Wire(*relaunched);
        return relaunched;
    }
    /// What a press of a skin button runs.
    void Press(int category, const std::string& id) {
        ToggleSkinCommand command;
        command.categoryIndex = category;
        command.skinID = id;
        command.skinsModel = &model;
        command.showNoCurrencyWindow = &noCurrency;
        command.Execute();
    }
    std::string Stored() const { return store.GetString(SkinsModel::kSaveKey); }

    PreferencesStore store = PreferencesStore::InMemory();
    EconomyConfig economyConfig;
    ManualLocalClock localClock{133'537'536'000'000'000};
    EconomyModel economy{store};
    SkinsConfig config;
    SkinUnlockedSignal unlocked;
    ActiveSkinChangedSignal changed;
    RefreshSkinUISignal refresh;
    ShowNoCurrencyWindowSignal noCurrency;
    SkinsModel model{store};
    std::vector<std::string> events;
    Connection changes, unlocks, windows;
};

TEST_F(SkinsModelTest, AFreshInstallOwnsAndShowsDefaultInEveryCategory) {
    EXPECT_EQ(model.GetActiveSkins(), (std::vector<std::string>{"default", "default"}));
    EXPECT_TRUE(model.IsSkinUnlocked("default"));
    EXPECT_FALSE(model.IsSkinUnlocked("neon"));
}

// Pressing an affordable skin buys it in one stored step with its price, then makes it active; the
// active skin survives a relaunch; pressing it again does nothing.
TEST_F(SkinsModelTest, AnAffordableSkinIsBoughtActivatedAndKept) {
    Press(0, "neon");
    EXPECT_EQ(economy.CurrencyAmount(), 700);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 0 neon", "active 0 neon"}));
    EXPECT_EQ(Stored(), R"({"unlockedSkins":["neon"],"activeSkins":["neon"]})");
    EXPECT_EQ(store.GetInt(EconomyModel::kCurrencyKey, -1), 700);

    events.clear();
    Press(0, "neon");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(economy.CurrencyAmount(), 700);

    // Back to the owned default: no charge, no unlock.
    Press(0, "default");
    EXPECT_EQ(events, (std::vector<std::string>{"active 0 default"}));
    EXPECT_EQ(economy.CurrencyAmount(), 700);
    Press(0, "neon");
    EXPECT_EQ(Relaunched()->GetActiveSkins(), (std::vector<std::string>{"neon", "default"}));
}

TEST_F(SkinsModelTest, AnUnaffordableSkinOpensTheWindowAndChangesNothing) {
    economy.AddCurrency(-600);
    ScopedLogCapture log;
    Press(0, "ocean");
    EXPECT_EQ(events, (std::vector<std::string>{"no currency"}));
    EXPECT_TRUE(log.Contains("Not enough currency to buy: 'ocean'. Has: 400, required: 500."));
    EXPECT_EQ(economy.CurrencyAmount(), 400);
    EXPECT_FALSE(model.IsSkinUnlocked("ocean"));
    EXPECT_EQ(model.GetActiveSkin(0), "default");
}

// The category is checked before anything is spent: a skin of another category, an unknown id and a
// category index outside the list are errors that charge nothing and open no window.
TEST_F(SkinsModelTest, ASkinIsCheckedAgainstItsCategoryBeforeAnythingIsSpent) {
    const struct {
        int category;
        const char* id;
        const char* log;
    } cases[] = {
        {1, "neon", "[Economy] Skin item: 'neon' not found."},
        {0, "nothing", "[Economy] Skin item: 'nothing' not found."},
        {2, "neon", "[Economy] Skin category number: '2' not found in EconomyConfig."},
        {-1, "default", "[Economy] Skin category number: '-1' not found in EconomyConfig."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ScopedLogCapture log;
        Press(c.category, c.id);
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(economy.CurrencyAmount(), 1000);
    }
    ScopedLogCapture log;
    EXPECT_EQ(model.GetActiveSkin(5), "default");
    EXPECT_TRUE(log.Contains("Skin category number: '5' not found"));
    // A bad index is not a longer list.
    EXPECT_EQ(model.GetActiveSkins().size(), 2u);
    EXPECT_EQ(Stored().find("default\",\"default\",\"default"), std::string::npos);
}

// The price and the unlock are one store transaction: a store that refuses it keeps both as before.
TEST_F(SkinsModelTest, APurchaseTheStoreRefusesChangesNothing) {
    ScopedLogCapture log;
    {
        PreferencesStore::Transaction failing(store);
        store.SetString({}, "refused");  // a key without text binds as NULL
        Press(0, "neon");
    }
    EXPECT_TRUE(log.Contains("could not be bought"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(economy.CurrencyAmount(), 1000);
    EXPECT_FALSE(model.IsSkinUnlocked("neon"));
    model.Flush();
    EXPECT_EQ(Relaunched()->IsSkinUnlocked("neon"), false);
}

// What a save holds that the configuration does not work with reads as "default" and is reported once
// at load; the stored text is kept, so nothing the player owns is lost.
TEST_F(SkinsModelTest, StoredSkinsThatDoNotWorkReadAsDefaultAndAreReported) {
    store.SetString(SkinsModel::kSaveKey,
                    R"({"unlockedSkins":["neon","neon","gold"],"activeSkins":["gold","ocean","x"]})");
    ScopedLogCapture log;
    auto loaded = Relaunched();
    EXPECT_TRUE(log.Contains("Active skin 'gold' of category 0 is not an owned skin of that category"));
    EXPECT_TRUE(log.Contains("Active skin 'ocean' of category 1"));
    EXPECT_EQ(loaded->GetActiveSkins(), (std::vector<std::string>{"default", "default"}));
    EXPECT_EQ(loaded->save.unlockedSkins, (std::vector<std::string>{"neon", "gold"}));
    EXPECT_TRUE(loaded->IsSkinUnlocked("gold"));
}

TEST_F(SkinsModelTest, ConfigValuesThatCannotWorkAreReportedOnceAndPriceNothingBelowZero) {
    config.skinItems[0].skinItems.push_back({"cheat", "", -50});
    EXPECT_EQ(config.CheckValues(), "skinItems[0].skinItems[3] costs -50, below 0");
    ScopedLogCapture log;
    auto loaded = Relaunched();
    EXPECT_TRUE(log.Contains("SkinsConfig cannot be used as it is"));
    Press(0, "cheat");
    EXPECT_EQ(economy.CurrencyAmount(), 1000);
    EXPECT_TRUE(model.IsSkinUnlocked("cheat"));

    config.skinItems[0].skinItems.pop_back();
    config.skinItems[1].skinItems.push_back({"neon", "", 1});
    EXPECT_EQ(config.CheckValues(), "skinItems[1].skinItems[2] repeats the id 'neon'");
    config.skinItems[1].skinItems.back() = {"", "", 1};
    EXPECT_EQ(config.CheckValues(), "skinItems[1].skinItems[2] has no id");
}

TEST_F(SkinsModelTest, ACloudMergeAddsConfiguredSkinsOnly) {
    ScopedLogCapture log;
    int refreshes = 0;
    Connection counted = refresh.AddListener([&] { ++refreshes; });
    EXPECT_FALSE(model.Merge({{"unknown"}, {"neon"}}));
    EXPECT_TRUE(model.Merge({{"unknown", "ocean", "neon"}, {}}));
    EXPECT_EQ(model.save.unlockedSkins, (std::vector<std::string>{"neon", "ocean"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(log.Contains("[CloudSave]: Skin data merged!"));
    // Only owned skins again: nothing happens, nothing is logged.
    ScopedLogCapture again;
    EXPECT_FALSE(model.Merge({{"neon"}, {}}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(again.Contains("merged"));
    EXPECT_EQ(model.GetActiveSkin(0), "default");
}

TEST_F(SkinsModelTest, TheFacadeGetsTheActiveSkinOfEveryCategory) {
    Press(0, "ocean");
    SetVoraApiCurrentSkinCommand command;
    command.skinsModel = &model;
    command.Execute();
    EXPECT_EQ(VoraApi::currentSkin, (std::vector<std::string>{"ocean", "default"}));
}

}  // namespace
}  // namespace vora
