#pragma once
// The main scene's object that builds and starts the application context.
#include <functional>
#include <memory>

#include "app/framework_context_view.hpp"
#include "engine/runtime/behaviour.hpp"
#include "framework/views/view_binder.hpp"

namespace vora {

class Injector;

/// Builds the FrameworkContext when created and starts it when started.
class FrameworkContextBehaviour : public Behaviour {
public:
    /// Binds what the platform provides (engine, stores, tweens...) before any module maps.
    using PlatformBinder = std::function<void(Injector&)>;

    /// Runs once the context has launched (features that need its bindings hook in here).
    using StartedHook = std::function<void(Injector&)>;

    explicit FrameworkContextBehaviour(PlatformBinder binder = {}, StartedHook started = {})
        : binder_(std::move(binder)), started_(std::move(started)) {}

    FrameworkContextView& View() { return view_; }
    FrameworkContext* Context() const { return view_.context(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    PlatformBinder binder_;
    StartedHook started_;
    FrameworkContextView view_;
    // Scene views created while the context lives register with its mediation binder.
    std::unique_ptr<ViewBinder::Scope> views_;
};

}  // namespace vora
