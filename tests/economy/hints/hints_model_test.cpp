#include "economy/hints/hints_model.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "economy/hints/toggle_hint_command.hpp"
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

    /// What a press of the hint button runs.
    void Press() {
        ToggleHintCommand command;
        command.economyModel = &economy;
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
    HintsModel model;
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
