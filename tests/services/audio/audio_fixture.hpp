#pragma once
// The audio feature on a silent audio system whose driver records what starts, with a small sound
// set of named clicks and a haptics driver that records what it is asked to play.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/audio/sound_set.hpp"
#include "engine/haptics/null_haptics_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/audio/haptics_config.hpp"
#include "services/audio/haptics_model.hpp"

namespace vora::testing_audio {

inline std::vector<SoundRecipe> Clicks(const std::vector<std::string>& names) {
    std::vector<SoundRecipe> recipes;
    for (const std::string& name : names)
        recipes.push_back({name, 0.05, -10.0f, [](SampleBuffer& b) { b[0] = 0.5f; }});
    return recipes;
}

struct AudioFixture {
    explicit AudioFixture(std::vector<std::string> clips = {"Click", "Music"})
        : driver(new NullAudioDriver()),
          system(std::unique_ptr<AudioDriver>(driver)),
          sounds(8000, Clicks(clips)),
          manager(system),
          store(PreferencesStore::InMemory()),
          settings(store),
          haptics(store) {
        settings.audioManager = &manager;
        player.audioManager = &manager;
        player.soundSet = &sounds;
        haptics.vibrationsConfig = &hapticsConfig;
        haptics.hapticsDriver = &hapticsDriver;
    }

    /// Lets the mixer's transitions end.
    void Settle() { system.Update(1.0); }

    NullAudioDriver* driver;  // owned by the system
    AudioSystem system;
    SoundSet sounds;
    AudioManager manager;
    PreferencesStore store;
    AudioSettingsModel settings;
    AudioPlayerModel player;
    HapticsConfig hapticsConfig;
    NullHapticsDriver hapticsDriver;
    HapticsModel haptics;
};

}  // namespace vora::testing_audio
