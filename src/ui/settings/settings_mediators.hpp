#pragma once
// The mediators of the settings window: the button that opens it, and the rows that show and flip
// the saved switches. A row follows its model's change callback, so it shows the saved value
// whoever changed it (the music row shows the saved switch, not a mute during an advertisement).
#include "engine/core/event.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "ui/motion/reduced_motion_model.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

/// Opens a SettingsWindow.
class SettingsButtonMediator : public VoraButtonMediator<SettingsButton> {
public:
    WindowFactory* windowFactory = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<SettingsButton>, windowFactory)

    void OnClick() override;
};

/// A sound row on the audio settings.
template <class T>
class AudioToggleMediator : public VoraButtonMediator<T> {
public:
    AudioSettingsModel* audioSettingsModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<T>, audioSettingsModel)

    void OnRegister() override {
        refresh_ = audioSettingsModel->OnRefresh.AddListener([this] { Show(); });
        VoraButtonMediator<T>::OnRegister();
        Show();
    }
    void OnRemove() override {
        refresh_.Disconnect();
        VoraButtonMediator<T>::OnRemove();
    }
    void OnClick() override { Toggle(); }

    /// Flips the row's switch.
    virtual void Toggle() = 0;
    /// The row's saved switch.
    virtual bool AudioEnabled() const = 0;

private:
    void Show() { this->view->SetActive(AudioEnabled()); }

    Connection refresh_;
};

/// The music row.
class MusicToggleMediator : public AudioToggleMediator<MusicToggle> {
public:
    void Toggle() override { audioSettingsModel->ToggleMusic(); }
    bool AudioEnabled() const override { return audioSettingsModel->MusicEnabled(); }
};

/// The sound-effects row.
class SfxToggleMediator : public AudioToggleMediator<SfxToggle> {
public:
    void Toggle() override { audioSettingsModel->ToggleSfx(); }
    bool AudioEnabled() const override { return audioSettingsModel->SfxEnabled(); }
};

/// The haptics row.
class HapticsToggleMediator : public VoraButtonMediator<HapticsToggle> {
public:
    HapticsModel* hapticsModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<HapticsToggle>, hapticsModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    Connection changed_;
};

/// The reduced-motion row.
class ReducedMotionToggleMediator : public VoraButtonMediator<ReducedMotionToggle> {
public:
    ReducedMotionModel* reducedMotionModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<ReducedMotionToggle>, reducedMotionModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    Connection changed_;
};

}  // namespace vora
