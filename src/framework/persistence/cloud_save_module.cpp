/*
 * Binds one shared controller, then fetches it to run its Init, so the bindings must be mapped
 * first.
 */
#include "framework/persistence/cloud_save_module.hpp"

#include "framework/persistence/cloud_save_controller.hpp"

namespace vora {

void CloudSaveModule::MapBindings() {
    injectionBinder->Bind<CloudSaveController>().ToSingleton();
}

void CloudSaveModule::Initialize() {
    GetInstance<CloudSaveController>().Init();
}

}  // namespace vora
