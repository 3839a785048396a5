#pragma once
// The commands the audio feature adds to other features' signals: music off while a full-screen
// advertisement plays and back afterwards, the tab-change sound, and the window sounds.
#include "engine/di/injector.hpp"
#include "framework/core/vora_command.hpp"
#include "services/ads/ad_placement.hpp"

namespace vora {

class AudioClipsConfig;
class AudioPlayerModel;
class AudioSettingsModel;

/// What the audio commands remember over the run (one per context, which lives for the run).
struct AudioCommandState {
    /// A full-screen advertisement has muted the music in this run.
    bool adMuted = false;
    /// A tab has been shown in this run (the opening tab at start-up is silent).
    bool tabShown = false;
};

/// Base of the two advertisement commands.
class OnAdAudioCommand : public VoraCommand {
public:
    AudioSettingsModel* audioSettingsModel = nullptr;
    AudioCommandState* state = nullptr;
    VORA_INJECT(audioSettingsModel, state)
};

/// On AdShownSignal: a full-screen (interstitial or rewarded) advertisement starts: the music goes
/// silent without the saved switch changing. A banner leaves it playing.
class MuteMusicCommand : public OnAdAudioCommand {
public:
    AdShowData showData;
    VORA_INJECT_DERIVED(OnAdAudioCommand, showData)

    void Execute() override;
};

/// On AdCompleteSignal: an advertisement ended: after a mute in this run, the music returns to the saved
/// switch, so a switch changed in the settings during the advertisement holds.
class RestoreMusicCommand : public OnAdAudioCommand {
public:
    void Execute() override;
};

/// A tab starts showing: plays tabChange, except for the first tab of the run.
class PlayTabChangeSfxCommand : public VoraCommand {
public:
    AudioPlayerModel* audioPlayerModel = nullptr;
    AudioClipsConfig* audioClipsConfig = nullptr;
    AudioCommandState* state = nullptr;
    VORA_INJECT(audioPlayerModel, audioClipsConfig, state)

    void Execute() override;
};

/// A window was shown or hidden; windows have no sounds of their own yet.
class PlayWindowSfxCommand : public VoraCommand {
public:
    void Execute() override {}
};

}  // namespace vora
