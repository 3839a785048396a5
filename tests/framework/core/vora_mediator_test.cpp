/*
 * Follows a mediator from registration of its view to removal. A coins signal passes through the
 * mediator to the view's field, and a click on the view passes the other way to a buy signal.
 * After removal neither the signal nor the view may keep a listener.
 */
#include "framework/core/vora_mediator.hpp"

#include <gtest/gtest.h>

#include "framework/core/action_extensions.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/core/vora_signal.hpp"
#include "framework/core/vora_view.hpp"

namespace vora {
namespace {

class CoinsChangedSignal : public VoraSignal<int> {};
class BuySignal : public VoraSignal<> {};

struct CoinsView : VoraView {
    Signal<> OnClick;
    int shown = 0;
    void Click() { ActionExtensions::Dispatch(OnClick); }
};

struct CoinsMediator : VoraMediator<CoinsView> {
    CoinsChangedSignal* coinsChanged = nullptr;
    BuySignal* buy = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<CoinsView>, coinsChanged, buy)

    void OnRegister() override {
        // Both listeners capture the mediator, so they must not outlive it. Collecting them in
        // `connections` ties them to it.
        connections += coinsChanged->AddListener([this](int coins) { view->shown = coins; });
        connections += view->OnClick.AddListener([this] { buy->Dispatch(); });
    }
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

class ShopContext : public VoraContext<NoInitializer> {
protected:
    void MapBindings() override {
        // Singletons are needed so that the test and the mediator talk through the same signal
        // objects.
        injectionBinder().Bind<CoinsChangedSignal>().ToSingleton();
        injectionBinder().Bind<BuySignal>().ToSingleton();
        mediationBinder().Bind<CoinsView>().To<CoinsMediator>();
    }
};

TEST(VoraMediatorTest, MediatorDrivesItsViewAndLeavesNoListenerWhenRemoved) {
    ShopContext context;
    context.Start();
    auto& coinsChanged = context.injectionBinder().Get<CoinsChangedSignal>();
    auto& buy = context.injectionBinder().Get<BuySignal>();
    int bought = 0;
    Connection counter = buy.AddListener([&] { ++bought; });

    CoinsView view;
    context.mediationBinder().Register(view);
    coinsChanged.Dispatch(120);
    view.Click();
    EXPECT_EQ(view.shown, 120);
    EXPECT_EQ(bought, 1);

    context.mediationBinder().Unregister(view);
    EXPECT_TRUE(coinsChanged.Empty());
    EXPECT_TRUE(view.OnClick.Empty());
    // With no listener left, the click reaches nobody and the count stays at 1.
    view.Click();
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace vora
