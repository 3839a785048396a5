/*
 * Ties the application context to the scene object's callbacks. Awake creates it and lets the
 * platform bind, Start launches it, and Update ticks remote configuration once the stage is
 * Launched.
 */
#include "app/framework_context_behaviour.hpp"

#include "engine/runtime/engine.hpp"
#include "services/config/config_model.hpp"

namespace vora {

void FrameworkContextBehaviour::Awake() {
    view_.OnCreate();
    // Needs the injector that OnCreate has just made available, so it cannot move above that call.
    if (binder_) binder_(view_.context()->injectionBinder());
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
