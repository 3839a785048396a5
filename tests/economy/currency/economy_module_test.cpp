/*
 * Starts a small context with the configuration and economy modules and checks what they bind and
 * how a failed spend reaches a window. The fixture binds the store, the resources and the clock
 * first; each test then calls Start itself, so it can replace a binding before or after that
 * moment.
 */
#include "economy/currency/economy_module.hpp"

#include <gtest/gtest.h>

#include "economy/currency/economy_model.hpp"
#include "economy/currency/no_currency_window_opener.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "framework/core/vora_context.hpp"
#include "services/config/config_module.hpp"

namespace vora {
namespace {

class NoInitializer : public IContextInitializer {
public:
    void InitializeContext() override {}
};

class EconomyContext : public VoraContext<NoInitializer> {
protected:
    void AddModules() override {
        Add<ConfigModule>();
        Add<EconomyModule>();
    }
};

class EconomyModuleTest : public ::testing::Test {
protected:
    EconomyModuleTest() {
        injector().Bind<PreferencesStore>().ToValue(store);
        injector().Bind<Resources>().ToValue(resources);
        injector().Replace<ILocalClock>().ToValue(clock);
    }
    Injector& injector() { return context.injectionBinder(); }

    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources;
    ManualLocalClock clock{133'537'536'000'000'000};
    // Declared last and so destroyed first: its bindings refer to the store, the resources and the
    // clock above, not to copies.
    EconomyContext context;
};

TEST_F(EconomyModuleTest, BindsAnInitialisedModelOverTheShippedConfig) {
    context.Start();
    EconomyModel& model = injector().Get<EconomyModel>();
    const EconomyConfig& config = injector().Get<EconomyConfig>();
    EXPECT_EQ(model.economyConfig, &config);
    EXPECT_EQ(model.localClock, &clock);
    ASSERT_FALSE(config.hintPrices.empty());
    EXPECT_EQ(model.GetHintPrice(), config.hintPrices.front());
    // Ticks go through single precision: a wait of an hour is exact to a millisecond.
    EXPECT_NEAR(model.RewardedTimeRemaining(), config.firstRewardedCurrencyDelay, 1e-2f);
    // The fallback is 1, so a 0 proves that the start wrote the key.
    EXPECT_EQ(store.GetInt(EconomyModel::kIsNewKey, 1), 0);
}

TEST_F(EconomyModuleTest, FailedSpendSignalReachesTheWindowThatReplacesTheFactorys) {
    // Without a window feature the null window, put in place ahead of the module, takes the request.
    injector().Replace<INoCurrencyWindow>().To<NullNoCurrencyWindow>().ToSingleton();
    context.Start();
    injector().Get<ShowNoCurrencyWindowSignal>().Dispatch();
    // The cast checks that the replacement made before the start was not overridden by the
    // module's own binding.
    auto* null = dynamic_cast<NullNoCurrencyWindow*>(&injector().Get<INoCurrencyWindow>());
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->ShowCount(), 1u);
}

TEST_F(EconomyModuleTest, AWindowReplacedAfterTheStartTakesTheRequests) {
    class CountingWindow : public INoCurrencyWindow {
    public:
        int shown = 0;
        void Show() override { ++shown; }
    } window;
    context.Start();
    // Replaced only after the start, so the window has to be looked up when the signal arrives.
    // One kept from the start would take the request and leave this count at 0.
    injector().Replace<INoCurrencyWindow>().ToValue(window);
    injector().Get<ShowNoCurrencyWindowSignal>().Dispatch();
    EXPECT_EQ(window.shown, 1);
}

}  // namespace
}  // namespace vora
