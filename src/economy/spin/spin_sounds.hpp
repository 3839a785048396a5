#pragma once
// The sound of the wheel's needle.
//
// SEAM: the audio feature binds its clip player here; a context without it leaves the wheel silent.
namespace vora {

/// Plays the needle's tick.
class ISpinSounds {
public:
    virtual ~ISpinSounds() = default;
    /// The clip "spinTick" with a light haptic pulse.
    virtual void PlaySpinTick() = 0;
};

/// Plays nothing.
class NullSpinSounds final : public ISpinSounds {
public:
    void PlaySpinTick() override {}
};

}  // namespace vora
