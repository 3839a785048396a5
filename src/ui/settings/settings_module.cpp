/*
 * Wires the settings window's button and rows to their mediators, then links the reduced-motion
 * model to the windows. MapBindings has to run before Initialize, which resolves what it bound.
 */
#include "ui/settings/settings_module.hpp"

#include "engine/platform/desktop_motion.hpp"
#include "ui/motion/reduced_motion_model.hpp"
#include "ui/settings/settings_mediators.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

void SettingsModule::MapBindings() {
    // The desktop says nothing here; the game replaces it with the desktop's own (app/game_boot).
    injectionBinder->Bind<DesktopMotionSetting>().To<NullDesktopMotionSetting>().ToSingleton();
    // One shared instance, so the row flips the same model that WindowModel reads; with separate
    // ones the switch would not reach the windows.
    injectionBinder->Bind<ReducedMotionModel>().ToSingleton();
    mediationBinder->Bind<SettingsButton>().To<SettingsButtonMediator>();
    mediationBinder->Bind<SfxToggle>().To<SfxToggleMediator>();
    mediationBinder->Bind<MusicToggle>().To<MusicToggleMediator>();
    mediationBinder->Bind<HapticsToggle>().To<HapticsToggleMediator>();
    mediationBinder->Bind<ReducedMotionToggle>().To<ReducedMotionToggleMediator>();
}

void SettingsModule::Initialize() {
    // The windows' entrances and exits follow the switch.
    GetInstance<WindowModel>().reducedMotion = &GetInstance<ReducedMotionModel>();
    Injector* injector = injectionBinder;
    // The factory is looked up on each call, not here. The lambda holds the injector pointer,
    // which must outlive the connection.
    scriptOpener_ = ScriptWindowOpeners::Add("settings", [injector](const std::vector<std::string>&) {
        injector->Get<WindowFactory>().CreateWindow<SettingsWindow>().Show();
    });
}

}  // namespace vora
