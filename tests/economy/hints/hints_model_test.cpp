#include "economy/hints/hints_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/hints/toggle_hint_command.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime_fixture.hpp"

namespace vora {
namespace {

/// A hint model wired to its signals and a real economy, on the engine's manual clock.
class HintsModelTest : public testing::RuntimeTest {
protected:
    HintsModelTest() {
        config.hintPrices = {100, 150};
        economy.economyConfig = &config;
        economy.localClock = &localClock;
        economy.Initialize();
        economy.AddCurrency(1000);
        model.hintActivated = &activated;
        model.hintDeactivated = &deactivated;
        model.gameplayLoaded = &loaded;
        model.hintsCTARefresh = &cta;
        model.tabShown = &tabShown;
        model.economyModel = &economy;
        model.Init();
        ctaListener = cta.AddListener([this](bool on) { ctas.push_back(on); });
    }

    /// A model of the game started again on the same store.
    std::unique_ptr<HintsModel> Relaunched() {
        auto relaunched = std::make_unique<HintsModel>(store);
        relaunched->gameplayLoaded = &loaded;
        relaunched->economyModel = &economy;
        relaunched->Init();
        return relaunched;
    }
    /// What a press of the hint button runs.
    void Press() {
        ToggleHintCommand command;
        command.hintsModel = &model;
        command.showNoCurrencyWindow = &noCurrency;
        command.Execute();
    }
    /// Whether the last call-to-action news was "pulse".
    bool Pulsing() const { return !ctas.empty() && ctas.back(); }
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    PreferencesStore store = PreferencesStore::InMemory();
    EconomyConfig config;
    ManualLocalClock localClock{133'537'536'000'000'000};
    EconomyModel economy{store};
    HintActivatedSignal activated;
    HintDeactivatedSignal deactivated;
    GameplayLoadedSignal loaded;
    HintsCTARefreshSignal cta;
    TabShownSignal tabShown;
    ShowNoCurrencyWindowSignal noCurrency;
    HintsModel model{store};
    std::vector<bool> ctas;
    Connection ctaListener;
};

// Each level's first hint climbs the ladder and the last price holds beyond it; re-toggles in the
// level are free.
TEST_F(HintsModelTest, EachLevelsFirstHintClimbsThePriceLadder) {
    const struct {
        int pack, level, price, balanceAfter;
    } levels[] = {{0, 8, 100, 900}, {0, 9, 150, 750}, {0, 10, 150, 600}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        loaded.Dispatch({l.pack, l.level});
        EXPECT_FALSE(model.IsHintActive());
        EXPECT_EQ(model.GetHintPrice(), l.price);
        Press();
        EXPECT_TRUE(model.IsHintActive());
        EXPECT_EQ(economy.CurrencyAmount(), l.balanceAfter);
        EXPECT_EQ(model.GetHintPrice(), 0);
        Press();
        Press();
        EXPECT_TRUE(model.IsHintActive());
        EXPECT_EQ(economy.CurrencyAmount(), l.balanceAfter);
    }
}

// The paid level outlives the process: the game started again on it sells it no second time (the
// hint starts off, free to switch on, a restart keeps that); another level, or the paid level again
// after another one, sells it anew.
TEST_F(HintsModelTest, APaidHintIsKeptOverARelaunchOnTheSameLevelOnly) {
    loaded.Dispatch({0, 9});
    Press();
    ASSERT_EQ(economy.CurrencyAmount(), 900);
    model.gameplayLoaded = nullptr;  // the old process is gone: it hears no more loads
    model.Init();

    auto relaunched = Relaunched();
    loaded.Dispatch({0, 9});
    EXPECT_FALSE(relaunched->IsHintActive());
    EXPECT_TRUE(relaunched->WasHintActivated());
    EXPECT_EQ(relaunched->GetHintPrice(), 0);
    loaded.Dispatch({0, 9});
    EXPECT_EQ(relaunched->GetHintPrice(), 0) << "a restart keeps it paid";

    relaunched = Relaunched();
    loaded.Dispatch({0, 10});
    EXPECT_FALSE(relaunched->WasHintActivated());
    EXPECT_EQ(relaunched->GetHintPrice(), 150);
    loaded.Dispatch({0, 9});
    EXPECT_EQ(relaunched->GetHintPrice(), 150) << "left once, the level is unpaid";
    relaunched = Relaunched();
    loaded.Dispatch({0, 9});
    EXPECT_EQ(relaunched->GetHintPrice(), 150) << "and stays so over a relaunch";
    EXPECT_EQ(economy.CurrencyAmount(), 900);
}

// A purchase is one store transaction: a store that refuses it leaves the balance, the price ladder
// and the paid level as they were, opens no window and switches nothing; too little currency
// changes nothing but the window.
TEST_F(HintsModelTest, APurchaseTheStoreRefusesChangesNothing) {
    int windows = 0;
    Connection window = noCurrency.AddListener([&] { ++windows; });
    loaded.Dispatch({0, 9});
    ScopedLogCapture log;
    {
        // An open group whose write failed takes no more writes, as a failing file would.
        PreferencesStore::Transaction failing(store);
        store.SetString({}, "refused");  // a key without text binds as NULL
        Press();
    }
    EXPECT_TRUE(log.Contains("could not be paid"));
    EXPECT_FALSE(model.IsHintActive());
    EXPECT_FALSE(model.WasHintActivated());
    EXPECT_EQ(economy.CurrencyAmount(), 1000);
    EXPECT_EQ(economy.NumHintsUsed(), 0);
    EXPECT_EQ(windows, 0);
    EXPECT_FALSE(store.HasKey(PaidHintRecord::kSaveKey));

    economy.AddCurrency(-950);
    Press();
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(model.IsHintActive());
    EXPECT_EQ(economy.CurrencyAmount(), 50);
    EXPECT_EQ(model.GetHintPrice(), 100);

    economy.AddCurrency(50);
    Press();
    EXPECT_TRUE(model.IsHintActive());
    EXPECT_EQ(economy.CurrencyAmount(), 0);
    EXPECT_EQ(economy.NumHintsUsed(), 1);
}

// The wait runs only while the gameplay tab is shown: a level loaded on another tab does not start
// it, the gameplay tab does, and leaving the tab stops it.
TEST_F(HintsModelTest, TheCallToActionWaitsOnlyInTheGameplayTab) {
    loaded.Dispatch({0, 8});
    Wait(20);
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(model.CTAPending());

    tabShown.Dispatch(TabType::Gameplay);
    Wait(14.9);
    EXPECT_FALSE(Pulsing());
    Wait(0.2);
    EXPECT_TRUE(Pulsing());
    EXPECT_FALSE(model.CTAPending()) << "the wait forgets itself once it has asked";

    tabShown.Dispatch(TabType::LevelPacks);
    EXPECT_FALSE(Pulsing());
    loaded.Dispatch({0, 9});
    Wait(20);
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(model.CTAPending());

    // Back on the tab, a hint stops the wait at once; switching it off starts it again.
    tabShown.Dispatch(TabType::Gameplay);
    Wait(10);
    Press();
    EXPECT_FALSE(model.CTAPending());
    Wait(20);
    EXPECT_FALSE(Pulsing());
    Press();
    Wait(15.1);
    EXPECT_TRUE(Pulsing());
}

}  // namespace
}  // namespace vora
