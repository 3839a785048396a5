#pragma once
// The skins tab: a scrolling list of categories, each a heading over a grid of skin buttons. A button
// shows the skin's preview, and either its price beside a lock ("free" for none) or, once owned, a switch
// that is on for the category's active skin. The views and their mediators are made once, when the
// skins screen registers; a press dispatches ToggleSkinSignal.
//
// Build the screen with BuildSkinsShopScreen (skins_shop_template.hpp) while a view binder is installed.
#include <functional>
#include <string>
#include <vector>

#include "economy/skins/skins_config.hpp"
#include "economy/skins/skins_model.hpp"
#include "economy/skins/skins_signals.hpp"
#include "engine/core/event.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/scene_view.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "framework/views/vora_factory.hpp"
#include "framework/views/vora_toggle.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

class RectTransform;
class ScrollView;
class UiImage;
class UiText;

/// One skin's button.
class SkinShopItemButton : public VoraButton {
public:
    /// Draws the preview of a skin under `at` (made once a button).
    using PreviewPainter = std::function<void(SceneObject& at, const SkinShopItem& item, int categoryIndex)>;

    /// The button's plate.
    UiImage* skinBackground = nullptr;
    /// Where the preview is drawn.
    SceneObject* preview = nullptr;
    PreviewPainter drawPreview;
    /// The price with its coin, shown while the skin is not owned.
    SceneObject* priceGO = nullptr;
    UiText* priceText = nullptr;
    /// The localized "free" text, shown instead of a price of 0.
    SceneObject* freeGO = nullptr;
    /// The lock beside the price of a skin not owned.
    SceneObject* lockGO = nullptr;
    /// The ring around the active skin.
    SceneObject* activeGO = nullptr;
    /// Shown once the skin is owned; on for the category's active skin.
    VoraToggle* activeToggle = nullptr;
    std::string itemID;
    /// Set by the category that takes the button: its place in the category and the category's index.
    int itemIndex = -1;
    int categoryIndex = -1;

    /// Shows `item`: its preview (drawn the first time), price or switch, lock and active mark; the
    /// button's object is named "Skin.<id>".
    void Show(const SkinShopItem& item, bool unlocked, bool active);
    /// The id whose preview is drawn; empty before the first Show.
    const std::string& PreviewID() const { return previewID_; }

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    std::string previewID_;
};

/// Makes skin buttons; each comes inactive, to be placed and then switched on.
class SkinShopItemButtonFactory : public VoraFactory<SkinShopItemButton> {
public:
    using VoraFactory<SkinShopItemButton>::VoraFactory;

    /// `count` buttons for the items of category `categoryIndex`, in item order.
    std::vector<SkinShopItemButton*> GetButtons(int categoryIndex, int count);

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// A category: its heading over the grid of its buttons.
class SkinsCategoryView : public SceneView {
public:
    /// Button size and gaps of the grid, canvas units.
    static constexpr float kButtonWidth = 300.0f;
    static constexpr float kButtonHeight = 400.0f;
    static constexpr float kGap = 40.0f;
    static constexpr int kColumns = 3;
    static constexpr float kTitleHeight = 130.0f;

    RectTransform* container = nullptr;
    UiText* title = nullptr;
    SkinShopItemButtonFactory* buttonFactory = nullptr;
    bool rightToLeft = false;
    /// Set by the shop view: the category's place in the list.
    int categoryIndex = -1;

    /// Places the buttons in rows under the container (first at the reader's start) and switches them on.
    void SetButtons(const std::vector<SkinShopItemButton*>& buttons);
    /// The height the heading and `count` buttons take.
    static float HeightFor(int count);

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Makes category views; each comes inactive.
class SkinsCategoryFactory : public VoraFactory<SkinsCategoryView> {
public:
    using VoraFactory<SkinsCategoryView>::VoraFactory;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The scrolling list of categories.
class SkinsShopView : public SceneView {
public:
    RectTransform* container = nullptr;
    ScrollView* scrollRect = nullptr;
    SkinsCategoryFactory* categoryFactory = nullptr;

    /// Places the categories under the container, top down in category order, at scale 1, and
    /// switches them on; the list scrolls to its bottom on the next frame.
    void SetCategories(const std::vector<SkinsCategoryView*>& categories, const std::vector<int>& itemCounts);
    /// Scrolls to a normalized position (0 bottom, 1 top): a tween of 0.3 + difference x 0.4 s with an
    /// overshoot when `animate` and farther than 0.01, else at once.
    void SetScrollPosition(float position, bool animate = true);

protected:
    void Update() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool scrollToBottom_ = false;
};

/// Fills the shop with its categories and scrolls it to the top the first time the tab shows.
class SkinsShopMediator : public VoraMediator<SkinsShopView> {
public:
    SkinsConfig* skinsConfig = nullptr;
    TabShownSignal* tabShown = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<SkinsShopView>, skinsConfig, tabShown)

    void OnRegister() override;
    void OnRemove() override { connections_.Clear(); }

private:
    bool shown_ = false;
    ConnectionGroup connections_;
};

/// Gives a category its heading and its buttons.
class SkinsCategoryMediator : public VoraMediator<SkinsCategoryView> {
public:
    SkinsConfig* skinsConfig = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<SkinsCategoryView>, skinsConfig)

    void OnRegister() override;
    void OnRemove() override {}
};

/// Keeps a skin button on its skin's state; a press asks for the skin.
class SkinShopItemButtonMediator : public VoraButtonMediator<SkinShopItemButton> {
public:
    SkinsConfig* skinsConfig = nullptr;
    SkinsModel* skinsModel = nullptr;
    ToggleSkinSignal* toggleSkin = nullptr;
    ActiveSkinChangedSignal* activeSkinChanged = nullptr;
    SkinUnlockedSignal* skinUnlocked = nullptr;
    RefreshSkinUISignal* refreshSkinUI = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<SkinShopItemButton>, skinsConfig, skinsModel, toggleSkin,
                        activeSkinChanged, skinUnlocked, refreshSkinUI)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void Refresh();

    ConnectionGroup connections_;
};

}  // namespace vora
