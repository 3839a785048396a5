/*
 * Maps the settings view types to the mediators that drive them; a new kind of row needs its own
 * binding here.
 */
#include "ui/settings/settings_module.hpp"

#include "ui/settings/settings_mediators.hpp"

namespace vora {

void SettingsModule::MapBindings() {
    mediationBinder->Bind<SettingsButton>().To<SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
    mediationBinder->Bind<HapticsToggle>().To<HapticsToggleMediator>();
}

}  // namespace vora
