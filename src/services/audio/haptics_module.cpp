/*
 * Sets haptics up in two steps: binding registers the config, the driver and a model built by
 * hand, and initialising completes that model and passes it to the puzzle sounds.
 */
#include "services/audio/haptics_module.hpp"

#include <memory>

#include "engine/haptics/haptics_driver.hpp"
#include "engine/haptics/null_haptics_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/haptics_config.hpp"
#include "services/audio/haptics_model.hpp"
#include "services/config/config_registry.hpp"

namespace vora {

void HapticsModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<HapticsConfig>();
    // Recorded haptics; the game replaces the driver with the device's (app/game_boot).
    injectionBinder->Bind<HapticsDriver>().To<NullHapticsDriver>().ToSingleton();
    // The store is fetched while bindings are still being made, so it must be obtainable by then.
    injectionBinder->Bind<HapticsModel>().ToValue(
        std::make_unique<HapticsModel>(GetInstance<PreferencesStore>()));
}

void HapticsModule::Initialize() {
    HapticsModel& model = GetInstance<HapticsModel>();
    // Fills the model's config and driver pointers, null since its construction.
    injectionBinder->InjectInto(model);
    if (AudioController* puzzle = injectionBinder->TryGet<AudioController>()) puzzle->SetHapticPlayer(&model);
}

}  // namespace vora
