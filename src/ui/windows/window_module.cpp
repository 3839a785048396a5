#include "ui/windows/window_module.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "ui/windows/close_window_button_mediator.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

WindowFactory* FindFactory() {
    Engine* engine = Engine::Current();
    return engine ? engine->Scenes().FindObjectOfType<WindowFactory>(true) : nullptr;
}

}  // namespace

void WindowModule::MapBindings() {
    injectionBinder->Bind<WindowModel>().ToSingleton();
    injectionBinder->Bind<WindowShownSignal>().ToSingleton();
    injectionBinder->Bind<WindowHiddenSignal>().ToSingleton();
    if (WindowFactory* factory = FindFactory())
        injectionBinder->Bind<WindowFactory>().ToValue(*factory);
    else
        Log::Error("[Windows] No WindowFactory in the scene.");
    mediationBinder->Bind<CloseWindowButton>().To<CloseWindowButtonMediator>();
}

void WindowModule::Initialize() {
    GetInstance<WindowModel>().Init();
    // Injected here rather than when views attach, so later modules can open windows while they
    // initialise.
    // Unbound when MapBindings found no factory in the scene (logged there).
    if (WindowFactory* factory = injectionBinder->TryGet<WindowFactory>())
        injectionBinder->InjectInto(*factory);
}

}  // namespace vora
