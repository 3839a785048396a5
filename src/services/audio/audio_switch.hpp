#pragma once
// The player's two sound switches, kept in the preferences store.
#include "framework/persistence/bool_pp.hpp"

namespace vora {

/// Effects and music on or off; both on by default.
struct AudioSwitch {
    static constexpr const char* kSfxEnabledKey = "VoraFramework.Audio.SfxEnabled";
    static constexpr const char* kMusicEnabledKey = "VoraFramework.Audio.MusicEnabled";

    explicit AudioSwitch(PreferencesStore& store)
        : sfxEnabled(store, kSfxEnabledKey, true), musicEnabled(store, kMusicEnabledKey, true) {}

    BoolPP sfxEnabled;
    BoolPP musicEnabled;
};

}  // namespace vora
