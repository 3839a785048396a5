#pragma once
// The window after a won level: the level's name, the star arc, the currency the new stars pay,
// a heading, and after a short wait the way on (continue after a full-star win, otherwise the
// restart group); sometimes a level spin offer. It animates its own content, so the window system
// shows and hides it without an animation.
#include <memory>
#include <string>

#include "economy/result/result_sounds.hpp"
#include "engine/di/injector.hpp"
#include "engine/runtime/routine.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class LevelSpinButton;
class ResultCurrency;
class ResultStars;
class SceneObject;
class UiText;

/// The result of a won level.
class ResultWindow : public Window {
public:
    /// Seconds before the buttons appear when no spin is offered.
    static constexpr float kButtonDelay = 0.5f;
    /// Seconds before the currency clip plays.
    static constexpr float kCurrencySoundDelay = 0.8f;

    ResultStars* resultStars = nullptr;
    UiText* levelName = nullptr;
    LevelSpinButton* spinButton = nullptr;
    /// The button group shown after a full-star win.
    SceneObject* continueVariant = nullptr;
    /// The button group shown when stars are missing.
    SceneObject* restartVariant = nullptr;
    /// Heading of a full-star win, and of a win with stars missing.
    SceneObject* wellDoneGO = nullptr;
    SceneObject* doBetterGO = nullptr;
    ResultCurrency* resultCurrency = nullptr;
    /// The window's height with the star arc, and without it (a level without stars, a tutorial):
    /// the compact window lifts the reward under the level name (0 keeps the authored layout).
    float height = 0.0f;
    float compactHeight = 0.0f;
    /// The compact window without a reward to show loses the reward's band.
    float currencyBand = 0.0f;
    float currencyTop = 0.0f;
    float compactCurrencyTop = 0.0f;
    /// Seconds before the buttons appear when a spin is offered (time to notice the offer).
    float continueButtonDelay = 3.0f;
    /// The window's clips, bound by the game's platform; silent when no context injected the window.
    IResultSounds* sounds = nullptr;
    int stars = 0;
    int totalStars = 0;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        Injector* injector = nullptr;
        visitor(injector);
        sounds = injector ? &injector->Get<IResultSounds>() : nullptr;
    }

    /// Sets the window up for a result (see the class comment).
    void Initialize(const std::string& name, int stars, int totalStars, int reward, bool isSpinAvailable,
                    bool isSpinFree);
    /// Plays the win clip; for the window's authored content to call.
    void PlayWinSound();

    /// The win this window shows; the level reward is claimed for it.
    const GameplayWinData& WinData() const { return winData_; }
    void SetWinData(const GameplayWinData& winData) { winData_ = winData; }
    /// The currency shown as paid.
    int Reward() const { return reward_; }
    /// True when the level has no stars to show: the compact layout.
    bool IsCompact() const { return totalStars <= 0 && compactHeight > 0.0f; }
    /// True once stars >= totalStars.
    bool IsFullStars() const { return stars >= totalStars; }

protected:
    std::unique_ptr<IWindowAnimation> GetAnimation() override;

private:
    void ApplyLayout();
    static Routine ShowButtonsLater(ResultWindow* window, float delay);
    static Routine PlayCurrencySoundLater(ResultWindow* window);

    GameplayWinData winData_;
    int reward_ = 0;
};

}  // namespace vora
