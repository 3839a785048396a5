#pragma once
// A headless main scene with the window layer and the result window's template, and a context
// running the windows and result features over in-memory level packs (2 packs of 3 levels, each
// awarding 3 stars) and an in-memory economy; tweens and routines run on the manual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/ads/try_show_ad_signal.hpp"
#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/result/result_module.hpp"
#include "economy/result/result_window.hpp"
#include "economy/result/result_window_template.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "economy/spin/spin_model.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_fade.hpp"
#include "ui/windows/window_model.hpp"
#include "ui/windows/window_module.hpp"

namespace vora::testing {

/// The spin model over a wheel the test switches: a level spin offered always or never.
struct SwitchedSpinOffer {
    SpinConfig config;
    std::unique_ptr<SpinModel> model;

    explicit SwitchedSpinOffer(PreferencesStore& store) : model(std::make_unique<SpinModel>(store)) {
        config.prizes.assign(SpinConfig::kWheelSectors, SpinPrizeData{10, 1});
        model->spinConfig = &config;
    }
    void SetAvailable(bool available) { config.levelSpinProbability = available ? 1.0f : 0.0f; }
};

/// The analytics back end of the test: the names of the logged events with their parameters' text.
struct RecordedAnalytics : IAnalyticsService {
    std::vector<std::string> events;
    void LogEvent(AnalyticsEvent& e) override {
        std::string line = e.eventName();
        for (const auto& [name, value] : e.parameters()) line += " " + name + "=" + AnalyticsValueText(value);
        events.push_back(line);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::string ServiceID() const override { return "Recorded"; }
};

/// The models the result feature reads and changes, made by the test.
/// The rate the tests pay: ten coins a newly earned star.
class TenCoinsAStar final : public IStarRewardRate {
public:
    int StarRewardAmount() const override { return 10; }
};

struct ResultModels {
    PreferencesStore store = PreferencesStore::InMemory();
    SwitchedSpinOffer spinOffer{store};
    RecordedAnalytics analytics;
    LevelPacksConfig packsConfig;
    ProgressionUnlocksEveryPack unlockPolicy;
    LevelPackUnlockedSignal packUnlocked;
    EconomyConfig economyConfig;
    std::unique_ptr<LevelPacksModel> levelPacks;
    std::unique_ptr<EconomyModel> economy;

    ResultModels() {
        LevelPacksData packs;
        for (int p = 0; p < 2; ++p) {
            LevelPackData pack;
            for (int l = 0; l < 3; ++l) {
                auto entry = std::make_shared<BakedLevelConfig>();
                entry->stars = 3;
                pack.levels.push_back(std::move(entry));
            }
            packs.levelPacks.push_back(std::move(pack));
        }
        packsConfig.SetPacks(std::move(packs));
        levelPacks = std::make_unique<LevelPacksModel>(store);
        levelPacks->levelPacksConfig = &packsConfig;
        levelPacks->unlockPolicy = &unlockPolicy;
        levelPacks->levelPackUnlocked = &packUnlocked;
        economy = std::make_unique<EconomyModel>(store);
        economy->economyConfig = &economyConfig;
    }
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

/// Binds the test's models, as the level packs and economy modules would.
class TestModelsModule : public ContextModule {
public:
    static inline ResultModels* models = nullptr;
    void MapBindings() override {
        injectionBinder->Bind<LevelPacksModel>().ToValue(*models->levelPacks);
        injectionBinder->Bind<EconomyModel>().ToValue(*models->economy);
        injectionBinder->Bind<SpinModel>().ToValue(*models->spinOffer.model);
        injectionBinder->Bind<IAnalyticsService>().ToValue(models->analytics);
        // The spin feature owns the signal the window's spin button sends.
        injectionBinder->Bind<ShowSpinWindowSignal>().ToSingleton();
        injectionBinder->Bind<IStarRewardRate>().To<TenCoinsAStar>().ToSingleton();
        // The gameplay flow's signals that the window's buttons send.
        injectionBinder->Bind<ContinueGameplaySignal>().ToSingleton();
        injectionBinder->Bind<RestartGameplaySignal>().ToSingleton();
        // The ads feature owns this signal; the result window sends it.
        injectionBinder->Bind<TryShowAdSignal>().ToSingleton();
    }
};

class ResultContext : public VoraContext<NoInitializer> {
public:
    explicit ResultContext(TweenEngine& tweens) : tweens_(tweens) {}

protected:
    void AddModules() override {
        Add<WindowModule>();
        Add<TestModelsModule>();
        Add<ResultModule>();
    }
    void MapBindings() override {
        injectionBinder().Bind<TweenEngine>().ToValue(tweens_);
        injectionBinder().Bind<IResultSounds>().ToValue(sounds_);
    }

private:
    TweenEngine& tweens_;
    NullResultSounds sounds_;
};

class ResultTest : public SceneTest {
protected:
    ResultTest() {
        tweenHook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        AddWindowLayer(MakeCanvas("Canvas").Object());
        Make("WindowFactory")
            .AddComponent<WindowFactory>(std::vector<WindowTemplate>{MakeResultWindowTemplate()});
        TestModelsModule::models = &models;
        context = std::make_unique<ResultContext>(tweens);
        context->Start();
        views_ = std::make_unique<ViewBinder::Scope>(context->mediationBinder());
        Injector& injector = context->injectionBinder();
        windowModel = &injector.Get<WindowModel>();
        won = &injector.Get<GameplayWonSignal>();
        listeners +=
            injector.Get<ContinueGameplaySignal>().AddListener([this] { events.push_back("continue"); });
        listeners +=
            injector.Get<RestartGameplaySignal>().AddListener([this] { events.push_back("restart"); });
        listeners += injector.Get<TryShowAdSignal>().AddListener([this](AdPlacement placement) {
            events.push_back("ad " + std::to_string(static_cast<int>(placement)));
        });
    }
    ~ResultTest() override {
        // Windows and their buttons go while the binder they registered with still exists.
        windowModel->Hide();
        Step(0.01);
        TestModelsModule::models = nullptr;
    }

    /// Wins level (pack, level) with `stars` of 3 and steps until its result window opens (none
    /// within 5 s).
    ResultWindow* WinAndOpen(int pack, int level, int stars) {
        won->Dispatch(GameplayWinData{pack, level, stars, 3});
        for (int i = 0; i < 100 && !Top(); ++i) Step(0.05);
        return Top();
    }
    /// Steps frames of 0.05 s (longer frames would be cut to the loop's maximum delta).
    void Advance(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.05) Step(std::min(seconds, 0.05));
    }
    /// The open result window, or none.
    ResultWindow* Top() { return dynamic_cast<ResultWindow*>(windowModel->GetTop()); }
    int OpenResultWindows() {
        int count = 0;
        for (Window* window : windowModel->Windows()) count += dynamic_cast<ResultWindow*>(window) ? 1 : 0;
        return count;
    }

    ResultModels models;
    // Declared before the context, so it outlives every tween the windows hold.
    TweenEngine tweens;
    ViewTweens::Scope installedTweens{tweens};
    std::unique_ptr<ResultContext> context;
    WindowModel* windowModel = nullptr;
    GameplayWonSignal* won = nullptr;
    std::vector<std::string> events;
    ConnectionGroup listeners;

private:
    Connection tweenHook_;
    std::unique_ptr<ViewBinder::Scope> views_;
};

}  // namespace vora::testing
