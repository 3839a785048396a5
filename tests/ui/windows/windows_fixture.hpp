#pragma once
// A headless main scene with the window layer (canvas, layer, dimming layer, factory), a context
// running WindowModule and a tween engine stepped by the frame loop on the manual clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/vora_context.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/windows/close_window_button.hpp"
#include "ui/windows/empty_window_animation.hpp"
#include "ui/windows/fade_window_animation.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_fade.hpp"
#include "ui/windows/window_model.hpp"
#include "ui/windows/window_module.hpp"

namespace vora::testing {

/// Windows of the tests; the default animation unless said otherwise.
class AlphaWindow : public Window {
public:
    int shownHooks = 0;
    int hiddenHooks = 0;
    std::string data;

protected:
    void OnShow() override { ++shownHooks; }
    void OnHide() override { ++hiddenHooks; }
};
class DerivedAlphaWindow : public AlphaWindow {};
class BetaWindow : public Window {};
class FadingWindow : public Window {
protected:
    std::unique_ptr<IWindowAnimation> GetAnimation() override {
        return std::make_unique<FadeWindowAnimation>(GetCanvasGroup(), Tweens(), LifeWatch());
    }
};
class StillWindow : public Window {
protected:
    std::unique_ptr<IWindowAnimation> GetAnimation() override {
        return std::make_unique<EmptyWindowAnimation>();
    }
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

/// The game's context reduced to the windows feature; the platform lends the tween engine.
class WindowsContext : public VoraContext<NoInitializer> {
public:
    explicit WindowsContext(TweenEngine& tweens) : tweens_(tweens) {}

protected:
    void AddModules() override { Add<WindowModule>(); }
    void MapBindings() override { injectionBinder().Bind<TweenEngine>().ToValue(tweens_); }

private:
    TweenEngine& tweens_;
};

/// A 400x400 window in the middle of the screen with a canvas group, a background and a close
/// button in its upper-right corner.
template <class T>
WindowTemplate MakeTemplate(std::function<void(T&)> configure = {}) {
    return WindowTemplate::Of<T>([configure](SceneObject& root) -> T& {
        root.GetComponent<RectTransform>()->SetSizeDelta({400, 400});
        root.AddComponent<CanvasGroup>();
        root.AddComponent<UiImage>();
        SceneObject& close = AddFixed(root, "Close", {0.5f, 0.5f}, {150, 150}, {100, 100}).Object();
        close.AddComponent<UiImage>();
        close.AddComponent<CloseWindowButton>();
        T& window = root.AddComponent<T>();
        if (configure) configure(window);
        return window;
    });
}

class WindowsTest : public SceneTest {
protected:
    WindowsTest() {
        tweenHook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
    }

    /// Builds the scene with these factory templates and starts the context.
    void Start(std::vector<WindowTemplate> templates = DefaultTemplates()) {
        fade = AddWindowLayer(MakeCanvas("Canvas").Object()).fade;
        factory = &Make("WindowFactory").AddComponent<WindowFactory>(std::move(templates));
        context = std::make_unique<WindowsContext>(tweens);
        context->Start();
        model = &context->injectionBinder().Get<WindowModel>();
        shown = &context->injectionBinder().Get<WindowShownSignal>();
        hidden = &context->injectionBinder().Get<WindowHiddenSignal>();
        records += shown->AddListener([this](Window* w) { events.push_back("shown " + w->Object().Name()); });
        records +=
            hidden->AddListener([this](Window* w) { events.push_back("hidden " + w->Object().Name()); });
    }

    static std::vector<WindowTemplate> DefaultTemplates() {
        return {MakeTemplate<AlphaWindow>(), MakeTemplate<DerivedAlphaWindow>(), MakeTemplate<BetaWindow>(),
                MakeTemplate<FadingWindow>(), MakeTemplate<StillWindow>()};
    }

    template <class T>
    T& Open(float delay = 0.0f) {
        WindowFactoryData<T> data = factory->CreateWindow<T>();
        data.Show(delay);
        return *data.Instance();
    }

    /// Names of the window layer's children in drawing order.
    std::vector<std::string> LayerOrder() const {
        std::vector<std::string> names;
        for (SceneObject* child : model->WindowsParent()->Children())
            if (!child->IsDestroyed()) names.push_back(child->Name());
        return names;
    }

    UiImage& FadeImage() { return *fade->Image(); }

    // Declared before the context, so it outlives every tween the windows hold.
    TweenEngine tweens;
    std::unique_ptr<WindowsContext> context;
    WindowModel* model = nullptr;
    WindowFactory* factory = nullptr;
    WindowFade* fade = nullptr;
    WindowShownSignal* shown = nullptr;
    WindowHiddenSignal* hidden = nullptr;
    std::vector<std::string> events;
    ConnectionGroup records;

private:
    Connection tweenHook_;
};

}  // namespace vora::testing
