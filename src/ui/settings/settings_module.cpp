#include "ui/settings/settings_module.hpp"

#include "ui/settings/settings_mediators.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

void SettingsModule::MapBindings() {
    mediationBinder->Bind<SettingsButton>().To<SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
    mediationBinder->Bind<HapticsToggle>().To<HapticsToggleMediator>();
}

void SettingsModule::Initialize() {
    Injector* injector = injectionBinder;
    scriptOpener_ = ScriptWindowOpeners::Add("settings", [injector](const std::vector<std::string>&) {
        injector->Get<WindowFactory>().CreateWindow<SettingsWindow>().Show();
    });
}

}  // namespace vora
