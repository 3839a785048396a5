#pragma once
// One button of the bottom bar. The active toggle lifts its icon, shows its title and its
// highlight in the palette's accent colour; in gameplay mode the bar is compact, so the icon stays
// down in white and the title stays hidden.
#include "engine/render/color.hpp"
#include "engine/tween/tween.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/tabs/tab_type.hpp"
#include "ui/utils/itab_toggle_colors.hpp"

namespace vora {

class RectTransform;
class TabActiveBg;
class UiImage;
class UiText;

/// The bottom bar's button of one tab.
class TabToggle : public VoraButton, public ITabToggleColors {
public:
    /// Icon height above the toggle's centre while active outside gameplay mode.
    static constexpr float kActiveIconY = 80.0f;

    TabType tabType = TabType::LevelPacks;
    UiImage* icon = nullptr;
    TabActiveBg* activeBg = nullptr;
    UiText* title = nullptr;
    bool isActive = false;
    bool isGameplay = false;
    Color normalColor = Color::White();
    Color activeColor = Color::White();
    /// The running tween group of the last refresh.
    Sequence sequence;

    /// Sets the state; refreshes only on a change.
    void SetActive(bool active);
    /// Enters gameplay mode on a later frame, leaves it at once; refreshes on a change.
    void SetGameplayMode(bool gameplay);
    /// Stores both colours, gives the title the active colour and refreshes.
    void SetColors(Color normal, Color active) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

    /// Animates icon, title and highlight to the current state.
    virtual void Refresh();

private:
    void ApplyGameplayMode(bool gameplay);
    RectTransform* IconRect() const;
};

}  // namespace vora
