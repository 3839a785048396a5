#pragma once
// The settings window and its buttons: the button that opens it, and the music, sound-effect,
// haptics and reduced-motion rows, each a button showing its saved switch on a two-state switch.
#include "engine/di/mediation_binder.hpp"
#include "engine/scene/sprite.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_toggle.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class UiImage;

/// The settings window.
class SettingsWindow : public Window {
public:
    SettingsWindow() { hideOnFadeClick = true; }
};

/// Opens the settings window.
class SettingsButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// A row that switches something on or off and shows it on `toggle`.
class SettingsSwitch : public VoraButton {
public:
    /// The switch drawn in the row (set by the owner, never by its own clicks).
    VoraToggle* toggle = nullptr;
    /// The row's icon, shown with iconOn or iconOff.
    UiImage* icon = nullptr;
    Sprite iconOn;
    Sprite iconOff;

    /// Shows the state on the switch and the icon.
    void SetActive(bool active);
    bool IsActive() const { return toggle && toggle->IsActive(); }
};

/// Base of the two sound rows.
class AudioToggle : public SettingsSwitch {};

/// The music row.
class MusicToggle : public AudioToggle {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The sound-effects row.
class SfxToggle : public AudioToggle {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The haptics row.
class HapticsToggle : public SettingsSwitch {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The reduced-motion row.
class ReducedMotionToggle : public SettingsSwitch {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
