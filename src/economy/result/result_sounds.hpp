#pragma once
// The sounds of the result window.
//
// SEAM: the audio feature binds its clip player here; until then the window is silent.
namespace vora {

/// Plays the result window's clips.
class IResultSounds {
public:
    virtual ~IResultSounds() = default;
    /// The clip "winScreen".
    virtual void PlayWinScreen() = 0;
    /// The clip "currencyGainSmall".
    virtual void PlayCurrencyGainSmall() = 0;
    /// The result-star clip of star `index` (0-based); nothing when there is none.
    virtual void PlayResultStar(int index) = 0;
};

/// Plays nothing.
class NullResultSounds final : public IResultSounds {
public:
    void PlayWinScreen() override {}
    void PlayCurrencyGainSmall() override {}
    void PlayResultStar(int) override {}
};

}  // namespace vora
