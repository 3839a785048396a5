/*
 * Wires the game's sounds into the context in two steps. MapBindings binds the audio objects, ties
 * ad, tab and window signals to sound commands, and offers one shared sounds object behind four
 * interfaces. Initialize then applies the saved switches, gives that object the player, clips and
 * controller it works with, and installs it for the puzzle scene. The shared object is bound
 * before it is filled, so its sounds are for use after Initialize.
 */
#include "app/audio_module.hpp"

#include "app/game_sound_set.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_commands.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "services/config/config_registry.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

AudioModule::AudioModule() = default;
AudioModule::~AudioModule() = default;

void AudioModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<AudioClipsConfig>();
    // The game's sounds on a silent system; the game replaces both with the platform's own
    // (app/game_boot).
    injectionBinder->Bind<AudioSystem>().ToValue(
        std::make_unique<AudioSystem>(std::make_unique<NullAudioDriver>()));
    // Converted to a pointer to the base first, so that the value handed over has the bound type,
    // SoundSet.
    injectionBinder->Bind<SoundSet>().ToValue(std::unique_ptr<SoundSet>(std::make_unique<GameSoundSet>()));
    // Takes the AudioSystem bound above, so that binding has to come first.
    injectionBinder->Bind<AudioManager>().ToValue(std::make_unique<AudioManager>(GetInstance<AudioSystem>()));
    // Needs a PreferencesStore that is already bound when this module maps its bindings.
    injectionBinder->Bind<AudioSettingsModel>().ToValue(
        std::make_unique<AudioSettingsModel>(GetInstance<PreferencesStore>()));
    injectionBinder->Bind<AudioPlayerModel>().ToSingleton();
    injectionBinder->Bind<AudioController>().ToSingleton();
    injectionBinder->Bind<AudioCommandState>().ToSingleton();

    BindSignalToCommand<AdShownSignal, MuteMusicCommand>();
    BindSignalToCommand<AdCompleteSignal, RestoreMusicCommand>();
    BindSignalToCommand<TabShowingSignal, PlayTabChangeSfxCommand>();
    // Opening and closing a window run the same command.
    BindSignalToCommand<WindowShownSignal, PlayWindowSfxCommand>();
    BindSignalToCommand<WindowHiddenSignal, PlayWindowSfxCommand>();

    // These four refer to the module's own member, so the module must live as long as anything
    // that uses them.
    injectionBinder->Bind<IButtonFeedback>().ToValue(static_cast<IButtonFeedback&>(sounds_));
    injectionBinder->Bind<ICurrencySounds>().ToValue(static_cast<ICurrencySounds&>(sounds_));
    injectionBinder->Bind<IResultSounds>().ToValue(static_cast<IResultSounds&>(sounds_));
    injectionBinder->Bind<ISpinSounds>().ToValue(static_cast<ISpinSounds&>(sounds_));
}

void AudioModule::Initialize() {
    AudioSettingsModel& settings = GetInstance<AudioSettingsModel>();
    // The settings model was built by hand above, so its injected members are filled here. Refresh
    // comes after, since it needs the audio manager to apply the saved switches.
    injectionBinder->InjectInto(settings);
    settings.Refresh();

    sounds_.audioPlayerModel = &GetInstance<AudioPlayerModel>();
    sounds_.audioClipsConfig = &GetInstance<AudioClipsConfig>();
    sounds_.audioController = &GetInstance<AudioController>();
    // The haptics module, later in the list, has bound its model by now.
    sounds_.hapticsModel = injectionBinder->TryGet<HapticsModel>();
    // Installed last, once sounds_ has its parts. The scope is declared after sounds_ in the
    // class, so it is destroyed first and never outlasts the object it refers to.
    puzzleSounds_ = std::make_unique<PuzzleSounds::Scope>(sounds_);
}

}  // namespace vora
