/*
 * Runs the panel that lists a pack's levels, from the press on a card until its buttons go back to
 * the pool. The mediator fills the header, starts the panel growing near the card and hands over
 * the buttons, which a routine then places one per frame. Hiding ends in deactivation, and
 * OnDisable is where the buttons are released. Show must therefore come before SetLevelButtons:
 * its quick hide of an open panel returns the old buttons first.
 */
#include "progression/screens/level_pack_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scroll_view.hpp"
#include "framework/views/view_tweens.hpp"
#include "progression/screens/level_button.hpp"
#include "progression/screens/level_button_factory.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "progression/screens/level_pack_button_factory.hpp"
#include "progression/screens/level_pack_info_view.hpp"

namespace vora {
namespace {

/// How far above its card the panel starts growing, in canvas units.
constexpr float kStartAboveCard = 400.0f;

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = alpha;
}

// Both lambdas use the group without a check, so callers test it for null first. The caller also
// sets the tween's target, which KillTweens needs to find it.
Tween AlphaTo(TweenEngine& tweens, CanvasGroup* group, float end, float duration) {
    return tweens.To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, end, duration);
}

}  // namespace

// The token is kept so that OnDisable can tell whether the factory still lives before it touches
// the raw pointer.
void LevelPackView::Awake() {
    rect_ = Object().GetComponent<RectTransform>();
    if (rect_) authoredY_ = rect_->AnchoredPosition().y;
    if (factory) factoryToken_ = factory->LifeToken();
    SceneView::Awake();
}

// With vertically stretched anchors the panel rests at its authored y; otherwise at half its
// height, so a panel 600 high rests at 300.
float LevelPackView::RestY() const {
    if (!rect_) return 0.0f;
    if (rect_->AnchorMin().y != rect_->AnchorMax().y) return authoredY_;
    return rect_->Size().y * 0.5f;
}

bool LevelPackView::IsFilling() const {
    return filling_;
}

// Tweens are found by target: the panel's sequences carry rect_, the button fades carry their
// button. Buttons must still be in levelButtons here, or their fades go on running.
void LevelPackView::KillTweens() {
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens || !rect_) return;
    tweens->Kill(rect_);
    for (LevelButton* button : levelButtons) tweens->Kill(button);
}

void LevelPackView::Show(float posY, bool animate) {
    if (isShown_) Hide(false);
    Object().SetActive(true);
    isShown_ = true;
    SetAlpha(Object(), 0.0f);
    if (!rect_) return;
    // A closing sequence may still be running, as Hide clears isShown_ at its start. Left alive,
    // it would deactivate the panel that is being opened.
    KillTweens();
    const Vec2 world = rect_->WorldPosition();
    rect_->SetWorldPosition({world.x, posY + kStartAboveCard});
    // The start is set in world space and read back as an anchored y, the space of the tweens.
    // Hide later heads for this value, so the panel leaves towards its card.
    endY = rect_->AnchoredPosition().y;
    rect_->SetLocalScale({0.6f, 0.6f});
    const float rest = RestY();
    const float d = std::abs(rest - endY);
    TweenEngine* tweens = ViewTweens::Current();
    auto* group = Object().GetComponent<CanvasGroup>();
    if (!animate || !tweens || !group) {
        rect_->SetAnchoredPosition({rect_->AnchoredPosition().x, rest});
        rect_->SetLocalScale({1, 1});
        SetAlpha(Object(), 1.0f);
        return;
    }
    // Distance barely stretches the motion: for d = 1000, t is 0.33 seconds and the overshoot 1.2.
    // The panel swells to 1.2 in the first half of t and settles to 1 in the second, while the
    // move takes 0.8 of t.
    const float t = 0.3f + d * 0.00003f;
    const float overshoot = 1.1f + d * 0.0001f;
    RectTransform* rt = rect_;
    auto getY = [rt] { return rt->AnchoredPosition().y; };
    auto setY = [rt](float y) { rt->SetAnchoredPosition({rt->AnchoredPosition().x, y}); };
    auto getS = [rt] { return rt->LocalScale(); };
    auto setS = [rt](Vec2 s) { rt->SetLocalScale(s); };
    tweens->CreateSequence()
        .Insert(0.0f, tweens->To(getY, setY, rest, 0.8f * t).SetEase(Ease::InOutQuart))
        .Insert(0.0f, tweens->To(getS, setS, Vec2{overshoot, overshoot}, t / 2).SetEase(Ease::OutCirc))
        .Insert(t / 2, tweens->To(getS, setS, Vec2{1, 1}, t / 2).SetEase(Ease::OutBack))
        .Insert(0.0f, AlphaTo(*tweens, group, 1.0f, t / 2))
        .SetTarget(rt);
}

bool LevelPackView::Hide(bool animate) {
    if (!isShown_) return false;
    isShown_ = false;
    KillTweens();
    TweenEngine* tweens = ViewTweens::Current();
    auto* group = Object().GetComponent<CanvasGroup>();
    // Without the means to animate, or under an inactive parent, the panel is switched off
    // directly. The result is true whenever it was shown, animated or not.
    if (!animate || !tweens || !group || !rect_ || !Object().ActiveInHierarchy()) {
        Object().SetActive(false);
        return true;
    }
    const float d = std::abs(RestY() - endY);
    const float t = 0.3f + d * 0.00003f;
    const float overshoot = 1.1f + d * 0.0001f;
    RectTransform* rt = rect_;
    SceneObject* object = &Object();
    auto getY = [rt] { return rt->AnchoredPosition().y; };
    auto setY = [rt](float y) { rt->SetAnchoredPosition({rt->AnchoredPosition().x, y}); };
    auto getS = [rt] { return rt->LocalScale(); };
    auto setS = [rt](Vec2 s) { rt->SetLocalScale(s); };
    // The parts end together at t: shrinking runs from 0.6t for 0.4t, fading from 0.7t for 0.3t.
    // Deactivation waits for that end because it triggers OnDisable, which takes the buttons away.
    tweens->CreateSequence()
        .Insert(0.0f, tweens->To(getY, setY, endY - 100.0f, t).SetEase(Ease::InOutQuart))
        .Insert(0.0f, tweens->To(getS, setS, Vec2{overshoot, overshoot}, 0.6f * t))
        .Insert(0.6f * t, tweens->To(getS, setS, Vec2{0.6f, 0.6f}, 0.4f * t))
        .Insert(0.7f * t, AlphaTo(*tweens, group, 0.0f, 0.3f * t))
        .OnComplete([object] { object->SetActive(false); })
        .SetTarget(rt);
    return true;
}

// The buttons join the list before the routine starts, since Fill derives its first index from the
// list's full size. An earlier fill is stopped so that two never place buttons at once.
void LevelPackView::SetLevelButtons(const std::vector<LevelButton*>& buttons) {
    levelButtons.insert(levelButtons.end(), buttons.begin(), buttons.end());
    if (fillRoutine_) StopRoutine(fillRoutine_);
    fillRoutine_ = StartRoutine(Fill(buttons));
}

// Rows that fit keep the full cell size. Otherwise a viewport 4.2 cells high gives lround(3.7) = 4
// whole rows and a pitch of 4.2 / 4.5, about 0.93 cells. If that is below kMinRowPitch, 3 rows
// give 4.2 / 3.5 = 1.2 cells.
float LevelPackView::RowPitch(float viewportHeight, int rows) {
    if (viewportHeight <= 0.0f || static_cast<float>(rows) * kCellSize <= viewportHeight) return kCellSize;
    // Whole rows and a half: the nearest count of whole rows whose spread stays at least kMinRowPitch.
    int whole = std::max(1, static_cast<int>(std::lround(viewportHeight / kCellSize - 0.5f)));
    while (whole > 1 && viewportHeight / (static_cast<float>(whole) + 0.5f) < kMinRowPitch) --whole;
    return viewportHeight / (static_cast<float>(whole) + 0.5f);
}

void LevelPackView::LayOutRows() {
    // A row more for the gift of a pack still to finish.
    const int cells = static_cast<int>(levelButtons.size()) + (isPackCompleted ? 0 : 1);
    // Rounds up: with 4 columns, say, 8 levels and the gift make 9 cells, and (9 + 3) / 4 is 3
    // rows.
    const int rows = (cells + kColumns - 1) / kColumns;
    const RectTransform* viewport = scrollRect ? scrollRect->Object().GetComponent<RectTransform>() : nullptr;
    laidOutHeight_ = viewport ? viewport->Size().y : 0.0f;
    rowPitch = RowPitch(laidOutHeight_, rows);
    if (levelButtonsContainer)
        levelButtonsContainer->SetSizeDelta(
            {levelButtonsContainer->SizeDelta().x, static_cast<float>(rows) * rowPitch});
}

// Positions count from the container's top centre. With 4 columns, index 5 falls in cell 1 of row
// 1: x is -0.5 cells and y is -1.5 pitches. Right to left it takes cell 2, at +0.5. Needs rowPitch
// from LayOutRows.
void LevelPackView::Place(SceneObject& object, int index) const {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return;
    rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->SetPivot({0.5f, 0.5f});
    const int cell = rightToLeft ? kColumns - 1 - index % kColumns : index % kColumns;
    const float column = static_cast<float>(cell) - (kColumns - 1) / 2.0f;
    // NOLINTNEXTLINE(bugprone-integer-division): the row is the whole quotient.
    const float row = static_cast<float>(index / kColumns);
    rt->SetAnchoredPosition({column * kCellSize, -(row + 0.5f) * rowPitch});
}

void LevelPackView::LateUpdate() {
    if (filling_ || !isShown_ || !scrollRect || levelButtons.empty()) return;
    const auto* viewport = scrollRect->Object().GetComponent<RectTransform>();
    // The height is compared with the one last laid out, so the rows move only after a resize. A
    // resize during filling is caught here once filling_ clears.
    if (!viewport || viewport->Size().y == laidOutHeight_) return;
    LayOutRows();
    for (std::size_t i = 0; i < levelButtons.size(); ++i)
        Place(levelButtons[i]->Object(), static_cast<int>(i));
    if (gift) Place(*gift, static_cast<int>(levelButtons.size()));
}

// The list is taken by value because the routine outlives the call that started it.
Routine LevelPackView::Fill(std::vector<LevelButton*> buttons) {
    filling_ = true;
    if (gift) gift->SetActive(false);
    if (scrollRect) scrollRect->SetEnabled(false);
    LayOutRows();
    TweenEngine* tweens = ViewTweens::Current();
    // Skips buttons already held: 12 in the list with 12 new ones starts at 0.
    int index = static_cast<int>(levelButtons.size() - buttons.size());
    for (LevelButton* button : buttons) {
        SceneObject& object = button->Object();
        if (levelButtonsContainer) object.SetParent(&levelButtonsContainer->Object());
        if (auto* rt = object.GetComponent<RectTransform>()) rt->SetLocalScale({1, 1});
        Place(object, index++);
        if (auto* group = object.GetComponent<CanvasGroup>()) {
            group->alpha = 0.0f;
            if (tweens)
                AlphaTo(*tweens, group, 1.0f, kButtonFade).SetTarget(button);
            else
                group->alpha = 1.0f;
        }
        co_await NextFrame();
    }
    if (gift) {
        gift->SetActive(!isPackCompleted);
        Place(*gift, static_cast<int>(levelButtons.size()));
    }
    if (scrollRect) scrollRect->SetEnabled(true);
    filling_ = false;
}

void LevelPackView::OnDisable() {
    // Deactivation stops the filling routine.
    filling_ = false;
    fillRoutine_ = {};
    // Must precede the clearing of levelButtons, through which the fades are found.
    KillTweens();
    // Destroyed together with the screen, the buttons go with their parent.
    if (Object().IsDestroyed() || factoryToken_.expired() || !factory || factory->Object().IsDestroyed()) {
        levelButtons.clear();
        return;
    }
    // The list is moved out first, so the view no longer holds the buttons while the factory takes
    // them back.
    std::vector<LevelButton*> buttons = std::move(levelButtons);
    levelButtons.clear();
    for (LevelButton* button : buttons) factory->ReleaseInstance(*button);
}

void LevelPackView::OnDestroy() {
    KillTweens();
    SceneView::OnDestroy();
}

void LevelPackMediator::OnRegister() {
    connections_ += showLevelPack->AddListener([this](int packID) { OnShow(packID); });
    connections_ += hideLevelPack->AddListener([this] { view->Hide(true); });
    connections_ += events->TabShown.AddListener([this](bool levelPacks) {
        if (!levelPacks) view->Hide(false);
    });
    view->Hide(false);
}

void LevelPackMediator::OnShow(int packID) {
    const LevelPackData* data = levelPacksConfig->GetPack(packID);
    if (!data) return;
    if (LevelPackInfoView* info = view->Object().GetComponent<LevelPackInfoView>())
        LevelPackButtonFactory::SetData(*info, *data, packID);
    const LevelPackButton* card = LevelPackButton::FindButton(packID);
    const Transform* cardTransform = card ? card->Object().GetComponent<Transform>() : nullptr;
    const float posY = cardTransform ? cardTransform->WorldPosition().y : 0.0f;
    view->Show(posY);
    // Level ids start at 0, so a pack of 20 counts as completed once level 19 is. This is set
    // before the buttons are handed over because LayOutRows reserves the gift's cell by it.
    view->SetPackCompleted(data->NumLevels() > 0 &&
                           levelPacksModel->IsLevelCompleted(packID, data->NumLevels() - 1));
    if (view->factory) view->SetLevelButtons(view->factory->GetButtons(packID));
}

}  // namespace vora
