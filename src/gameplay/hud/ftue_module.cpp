#include "gameplay/hud/ftue_module.hpp"

#include <memory>

#include "gameplay/hud/ftue_model.hpp"

namespace vora {

void FTUEModule::MapBindings() {
    injectionBinder->Bind<FTUERefreshSignal>().ToSingleton();
    auto model = std::make_unique<FTUEModel>();
    FTUEModel& state = *model;
    injectionBinder->Bind<FTUEModel>().ToValue(std::move(model));
    injectionBinder->Bind<IFTUEState>().ToValue(static_cast<IFTUEState&>(state));
}

void FTUEModule::Initialize() {
    // Injected now, once every module has bound what the model reads.
    FTUEModel& model = GetInstance<FTUEModel>();
    injectionBinder->InjectInto(model);
    model.Init();
}

}  // namespace vora
