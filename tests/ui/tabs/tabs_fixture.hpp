#pragma once
// A headless main scene with the built main screens, a context running TabModule and a tween
// engine stepped by the frame loop on the manual clock. The economy and the level pack signals
// are bound as the game binds them; sounds, haptics and the gameplay gate are recording fakes.
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_mediator.hpp"
#include "economy/currency/currency_particles_mediator.hpp"
#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/screen_safe_area.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/views/button_feedback.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_tweens.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "ui/tabs/ftue_refresh_signal.hpp"
#include "ui/tabs/icurrency_sounds.hpp"
#include "ui/tabs/iftue_state.hpp"
#include "ui/tabs/igameplay_tab_gate.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/tabs/screen_container.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_module.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/utils/ui_color_config.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_model.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora::testing {

/// Records sounds and haptics in one list.
struct RecordingFeedback : ICurrencySounds, IButtonFeedback {
    std::vector<std::string> played;
    void PlayCurrencySpent() override { played.push_back("spent"); }
    void PlayCurrencyGainBig() override { played.push_back("gainBig"); }
    void PlayClickSound() override { played.push_back("click"); }
    void TriggerHaptic() override { played.push_back("haptic"); }
};

struct FakeGate : IGameplayTabGate {
    bool hasLevel = true;
    int notices = 0;
    bool HasCurrentLevel() const override { return hasLevel; }
    void ShowNoLevelNotice() override { ++notices; }
};

/// The first-time tutorial's state as the tests set it (not running unless they say so).
struct FakeFTUE : IFTUEState {
    bool running = false;
    bool IsFTUE() const override { return running; }
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

/// The game's context reduced to the tabs, with the bindings of the features they listen to.
class TabsContext : public VoraContext<NoInitializer> {
public:
    TabsContext(EconomyModel& economy, RecordingFeedback& feedback, FakeGate& gate, TweenEngine& tweens,
                FakeFTUE& ftue)
        : economy_(economy), feedback_(feedback), gate_(gate), tweens_(tweens), ftue_(ftue) {}

protected:
    void AddModules() override { Add<TabModule>(); }
    void MapBindings() override {
        injectionBinder().Bind<EconomyModel>().ToValue(economy_);
        injectionBinder().Bind<ICurrencySounds>().ToValue(feedback_);
        injectionBinder().Bind<IButtonFeedback>().ToValue(feedback_);
        injectionBinder().Bind<IGameplayTabGate>().ToValue(gate_);
        injectionBinder().Bind<IFTUEState>().ToValue(ftue_);
        injectionBinder().Bind<FTUERefreshSignal>().ToSingleton();
        injectionBinder().Bind<ShowLevelPackSignal>().ToSingleton();
        injectionBinder().Bind<HideLevelPackSignal>().ToSingleton();
        // The windows the burst watches, and the economy that keeps the counter on the balance.
        injectionBinder().Bind<TweenEngine>().ToValue(tweens_);
        injectionBinder().Bind<WindowModel>().ToSingleton();
        injectionBinder().Bind<WindowShownSignal>().ToSingleton();
        injectionBinder().Bind<WindowHiddenSignal>().ToSingleton();
        mediationBinder().Bind<CurrencyView>().To<CurrencyMediator>();
        mediationBinder().Bind<CurrencyParticles>().To<CurrencyParticlesMediator>();
    }

private:
    EconomyModel& economy_;
    RecordingFeedback& feedback_;
    FakeGate& gate_;
    TweenEngine& tweens_;
    FakeFTUE& ftue_;
};

class TabsTest : public SceneTest {
protected:
    TabsTest() {
        tweenHook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        economyConfig.hintPrices = {5};
        economy.economyConfig = &economyConfig;
        economy.localClock = &localClock;
        economy.Initialize();
        palette.normalColor = ConfigColor::From({200, 200, 200, 255});
        palette.accentColor = ConfigColor::From({80, 180, 230, 255});
        palette.currency = ConfigColor::From({240, 228, 66, 255});
    }
    ~TabsTest() override {
        // Views unregister from the context's binder, so they go while it still exists.
        engine.Scenes().DestroyAll();
        ScreenSafeArea::Set(std::nullopt);
    }

    /// Builds the main screens on a screen of this size and starts the context.
    void Start(int width = 540, int height = 960) {
        engine.GetScreen().SetSize(width, height);
        engine.GetScreen().SetDpi(static_cast<float>(width) * 160.0f / 360.0f);
        context = std::make_unique<TabsContext>(economy, feedback, gate, tweens, ftue);
        views = std::make_unique<ViewBinder::Scope>(context->mediationBinder());
        canvas = &MakeCanvas("Canvas");
        MainScreensOptions options;
        options.palette = &palette;
        screens = BuildMainScreens(canvas->Object(), options);
        context->Start();
        model = &context->injectionBinder().Get<TabModel>();
        records += context->injectionBinder().Get<TabShowingSignal>().AddListener(
            [this](TabType tab) { events.push_back("showing " + std::string(TabTypeName(tab))); });
        records += context->injectionBinder().Get<TabShownSignal>().AddListener(
            [this](TabType tab) { events.push_back("shown " + std::string(TabTypeName(tab))); });
    }

    /// A tap in the middle of an element, in screen pixels.
    void Tap(const RectTransform& rect) {
        const Rect2D world = rect.GetWorldRect();
        const Vec2 centre{world.x + world.width / 2, world.YMax() - world.height / 2};
        const Affine2D toScreen = canvas->CanvasToScreen();
        const Vec2 at = toScreen.Apply(centre);
        input.PointerDown(0, {at.x, at.y});
        input.PointerUp(0, {at.x, at.y});
        Step(0.02);
    }

    float StripX() const {
        return screens.strip->Object().GetComponent<RectTransform>()->AnchoredPosition().x;
    }

    // Declared before the context, so it outlives every tween the views hold.
    TweenEngine tweens;
    ViewTweens::Scope installedTweens{tweens};
    PreferencesStore store = PreferencesStore::InMemory();
    EconomyConfig economyConfig;
    ManualLocalClock localClock{133'537'536'000'000'000};
    EconomyModel economy{store};
    RecordingFeedback feedback;
    FakeGate gate;
    FakeFTUE ftue;
    UIColorConfig palette;
    InputSystem input{engine};
    std::unique_ptr<TabsContext> context;
    std::unique_ptr<ViewBinder::Scope> views;
    Canvas* canvas = nullptr;
    MainScreens screens;
    TabModel* model = nullptr;
    std::vector<std::string> events;
    ConnectionGroup records;

private:
    Connection tweenHook_;
};

}  // namespace vora::testing
