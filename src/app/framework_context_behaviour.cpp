#include "app/framework_context_behaviour.hpp"

#include <string>

#include "engine/runtime/engine.hpp"
#include "services/config/config_model.hpp"

namespace vora {

void FrameworkContextBehaviour::Awake() {
    view_.OnCreate();
    if (binder_) {
        // What the platform lends is bound, or replaces a module's own, under this name.
        static const std::string platform = "platform";
        Injector::ModuleScope scope(view_.context()->injectionBinder(), platform);
        binder_(view_.context()->injectionBinder());
    }
    views_ = std::make_unique<ViewBinder::Scope>(view_.context()->mediationBinder());
}

void FrameworkContextBehaviour::OnDestroy() {
    views_.reset();
}

void FrameworkContextBehaviour::Start() {
    view_.OnStart();
    FrameworkContext* context = view_.context();
    // The stage is tested because OnStart can return without a launched context.
    if (started_ && context && context->stage() == FrameworkContext::Stage::Launched)
        started_(context->injectionBinder());
}

void FrameworkContextBehaviour::Update() {
    FrameworkContext* context = view_.context();
    if (!context || context->stage() != FrameworkContext::Stage::Launched) return;
    // Remote configuration hands its results over on the main thread, once a frame.
    {
        auto* config = &context->injectionBinder().Get<ConfigModel>();
        Engine* engine = Engine::Current();
        config->Update(engine ? static_cast<float>(engine->Loop().Time().deltaTime) : 0.0f);
    }
}

}  // namespace vora
