#pragma once
// What a button click gives back besides its action: a click sound and a haptic. The audio and
// haptics features bind their own implementation into the container; without one, buttons use
// the silent null implementation.
namespace vora {

/// Click feedback of buttons.
class IButtonFeedback {
public:
    virtual ~IButtonFeedback() = default;
    /// Plays the button click sound effect without delay.
    virtual void PlayClickSound() = 0;
    /// Triggers the default haptic.
    virtual void TriggerHaptic() = 0;
    /// Plays the sound of a press that is refused (a locked level); silent unless bound.
    virtual void PlayDeniedSound() {}
};

/// Feedback that does nothing.
class NullButtonFeedback final : public IButtonFeedback {
public:
    void PlayClickSound() override {}
    void TriggerHaptic() override {}
    /// A shared instance for mediators that find no other.
    static NullButtonFeedback& Shared();
};

}  // namespace vora
