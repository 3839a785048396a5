/*
 * Fills the skins tab from the configuration and keeps it current. SkinsShopMediator makes one
 * view for each configured category; switching a category on lets its mediator fetch buttons, and
 * switching a button on lets its own mediator show a skin. Each step reads indices set by the step
 * before, so they must be assigned before activation. From then on each button looks up its item
 * and the model's state anew on every signal, and a press leaves as ToggleSkinSignal.
 */
#include "economy/skins/skins_shop_views.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/scroll_tween.hpp"
#include "ui/kit/ui_labels.hpp"

namespace vora {

void SkinShopItemButton::Show(const SkinShopItem& item, bool unlocked, bool active) {
    itemID = item.id;
    // Named by its skin, so scripts and tests find the button of a skin ("tap-object Skin.neon").
    Object().SetName("Skin." + item.id);
    // Refreshes are frequent, so the preview is redrawn only when the id differs from the one last
    // drawn. The children are copied to a vector first, since destroying them may change the list
    // being walked.
    if (preview && previewID_ != item.id) {
        // A button shows one skin for its life; only a changed configuration draws it again.
        for (SceneObject* child : std::vector<SceneObject*>(preview->Children())) Scenes().Destroy(*child);
        if (drawPreview) drawPreview(*preview, item, categoryIndex);
        previewID_ = item.id;
    }
    // Three looks follow: not owned with a price shows price and lock, not owned at price 0 shows
    // only "free", and owned shows the switch. The active mark also needs ownership, so an active
    // id that is not unlocked stays unmarked.
    const bool free = item.Price() == 0;
    if (priceGO) priceGO->SetActive(!unlocked && !free);
    if (freeGO) freeGO->SetActive(!unlocked && free);
    if (priceText) priceText->text = std::to_string(item.Price());
    if (lockGO) lockGO->SetActive(!unlocked && !free);
    if (activeGO) activeGO->SetActive(unlocked && active);
    if (activeToggle) {
        // Two different calls: the object's SetActive shows or hides the switch, the toggle's own
        // SetActive turns it on or off.
        activeToggle->Object().SetActive(unlocked);
        activeToggle->SetActive(unlocked && active);
    }
}

// The buttons arrive inactive, so both indices are in place before SetButtons switches them on and
// their mediators look up the item.
std::vector<SkinShopItemButton*> SkinShopItemButtonFactory::GetButtons(int categoryIndex, int count) {
    std::vector<SkinShopItemButton*> buttons;
    for (int i = 0; i < count; ++i) {
        SkinShopItemButton& button = GetInstance();
        button.categoryIndex = categoryIndex;
        button.itemIndex = i;
        buttons.push_back(&button);
    }
    return buttons;
}

// Rounds up to whole rows: 4 buttons give (4 + 2) / 3 = 2 rows and 130 + 2 x 440 = 1010 units. A
// count of zero or less leaves the heading's 130. Each row includes the gap below it, which also
// separates it from the next category.
float SkinsCategoryView::HeightFor(int count) {
    const int rows = (std::max(count, 0) + kColumns - 1) / kColumns;
    return kTitleHeight + static_cast<float>(rows) * (kButtonHeight + kGap);
}

void SkinsCategoryView::SetButtons(const std::vector<SkinShopItemButton*>& buttons) {
    if (!container) return;
    // Three buttons and two gaps make 980 units, centred on the container. Columns then sit at x =
    // -340, 0 and 340, and button i = 4 goes to column 1, row 1, at (0, -440). Right to left,
    // columns 0 and 2 change places.
    const float rowWidth = kColumns * kButtonWidth + (kColumns - 1) * kGap;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SkinShopItemButton* button = buttons[i];
        SceneObject& object = button->Object();
        object.SetParent(&container->Object());
        if (auto* rt = object.GetComponent<RectTransform>()) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            const int place = rightToLeft ? kColumns - 1 - column : column;
            rt->SetLocalScale({1, 1});
            rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            rt->SetAnchoredPosition(
                {-rowWidth / 2 + kButtonWidth / 2 + static_cast<float>(place) * (kButtonWidth + kGap),
                 -static_cast<float>(row) * (kButtonHeight + kGap)});
        }
        // Last, once parent and position are set, because activation can run the mediator, which
        // may hide the button again if it has no item.
        object.SetActive(true);
    }
}

void SkinsShopView::SetCategories(const std::vector<SkinsCategoryView*>& categories,
                                  const std::vector<int>& itemCounts) {
    if (!container) return;
    // All positions are worked out before a category is switched on, so the container has its full
    // height by then. Counts of 4 and 2 give tops of 40 and 1050 and a height of 1050 + 570 =
    // 1620. A missing count is taken as 0.
    float top = SkinsCategoryView::kGap;
    std::vector<float> tops;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        tops.push_back(top);
        top += SkinsCategoryView::HeightFor(i < itemCounts.size() ? itemCounts[i] : 0);
    }
    container->SetSizeDelta({container->SizeDelta().x, top});
    for (std::size_t i = 0; i < categories.size(); ++i) {
        SkinsCategoryView* category = categories[i];
        // Must precede SetActive below: the category's mediator reads this index when it
        // registers.
        category->categoryIndex = static_cast<int>(i);
        SceneObject& object = category->Object();
        object.SetParent(&container->Object());
        if (auto* rt = object.GetComponent<RectTransform>()) {
            rt->SetLocalScale({1, 1});
            rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            rt->SetAnchoredPosition({0, -tops[i]});
            rt->SetSizeDelta({0, SkinsCategoryView::HeightFor(i < itemCounts.size() ? itemCounts[i] : 0)});
        }
        object.SetActive(true);
    }
    if (scrollRect) scrollRect->SetEnabled(true);
    scrollToBottom_ = true;
}

// Jumps to the bottom once for each SetCategories call, without a tween; the flag is cleared
// first, so later frames leave the player's scrolling alone.
void SkinsShopView::Update() {
    if (!scrollToBottom_) return;
    scrollToBottom_ = false;
    SetScrollPosition(0.0f, false);
}

void SkinsShopView::SetScrollPosition(float position, bool animate) {
    if (scrollRect) TweenVerticalScroll(*scrollRect, position, animate);
}

// Stops the scroll tween before the base class takes the view down, so that it does not go on
// moving a list that is being destroyed.
void SkinsShopView::OnDestroy() {
    StopVerticalScroll(scrollRect);
    SceneView::OnDestroy();
}

void SkinsShopMediator::OnRegister() {
    connections_ += tabShown->AddListener([this](TabType tab) {
        // shown_ limits this to the tab's first showing; on later visits the list stays where the
        // player left it.
        if (tab != TabType::Skins || shown_) return;
        shown_ = true;
        view->SetScrollPosition(1.0f, true);
    });
    if (!view->categoryFactory) return;
    std::vector<SkinsCategoryView*> categories;
    std::vector<int> counts;
    for (const SkinShopCategory& category : skinsConfig->SkinCategories()) {
        categories.push_back(&view->categoryFactory->GetInstance());
        counts.push_back(static_cast<int>(category.skinItems.size()));
    }
    view->SetCategories(categories, counts);
}

void SkinsCategoryMediator::OnRegister() {
    // An index the configuration does not have leaves the category without heading text or
    // buttons.
    if (!skinsConfig->HasCategory(view->categoryIndex)) return;
    const SkinShopCategory& category =
        skinsConfig->SkinCategories()[static_cast<std::size_t>(view->categoryIndex)];
    if (view->title) SetTextKey(*view->title, category.title);
    if (view->buttonFactory)
        view->SetButtons(view->buttonFactory->GetButtons(view->categoryIndex,
                                                         static_cast<int>(category.skinItems.size())));
}

void SkinShopItemButtonMediator::OnRegister() {
    VoraButtonMediator::OnRegister();
    // One listener serves both signals and ignores their payload: when a skin becomes active, the
    // button of the previous one has to drop its mark too.
    const auto refresh = [this](int, const std::string&) { Refresh(); };
    connections_ += activeSkinChanged->AddListener(refresh);
    connections_ += skinUnlocked->AddListener(refresh);
    connections_ += refreshSkinUI->AddListener([this] { Refresh(); });
    connections_ += skinsConfig->OnChanged.AddListener([this](AbstractConfig&) { Refresh(); });
    Refresh();
}

void SkinShopItemButtonMediator::OnRemove() {
    // The listeners capture this mediator, so they are disconnected before the base class finishes
    // the removal.
    connections_.Clear();
    VoraButtonMediator::OnRemove();
}

void SkinShopItemButtonMediator::OnClick() {
    // Refresh clears the id when the button has lost its item, and a press then sends nothing.
    if (view->itemID.empty()) return;
    toggleSkin->Dispatch(view->categoryIndex, view->itemID);
}

// Finds the item by its place in the configuration, not by the id shown before, so after a change
// the button takes whatever skin now holds that place. The pointer is used within this call only,
// as a later change could invalidate it.
void SkinShopItemButtonMediator::Refresh() {
    const int category = view->categoryIndex;
    const SkinShopItem* item = nullptr;
    if (skinsConfig->HasCategory(category)) {
        const auto& items = skinsConfig->SkinCategories()[static_cast<std::size_t>(category)].skinItems;
        if (view->itemIndex >= 0 && static_cast<std::size_t>(view->itemIndex) < items.size())
            item = &items[static_cast<std::size_t>(view->itemIndex)];
    }
    // A configuration changed remotely to fewer skins leaves this button without one: it hides.
    view->Object().SetActive(item != nullptr);
    if (!item) {
        view->itemID.clear();
        return;
    }
    view->Show(*item, skinsModel->IsSkinUnlocked(item->id), skinsModel->GetActiveSkin(category) == item->id);
}

}  // namespace vora
