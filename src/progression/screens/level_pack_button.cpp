/*
 * Keeps a shared list of live pack cards and routes their presses. Awake and OnDestroy maintain
 * the list that FindButton searches, while the mediator sends a press to the level list or to the
 * locked notice.
 */
#include "progression/screens/level_pack_button.hpp"

#include <algorithm>

#include "engine/runtime/scene_object.hpp"
#include "progression/screens/level_pack_info_view.hpp"

namespace vora {

std::vector<LevelPackButton*> LevelPackButton::buttons_;

LevelPackButton* LevelPackButton::FindButton(int packID) {
    // The id is read from the face on each search, so a refilled card is found under its new pack.
    for (LevelPackButton* button : buttons_)
        if (button->PackID() == packID) return button;
    return nullptr;
}

LevelPackInfoView* LevelPackButton::Info() const {
    return Object().GetComponent<LevelPackInfoView>();
}

int LevelPackButton::PackID() const {
    const LevelPackInfoView* info = Info();
    return info ? info->PackID() : -1;
}

void LevelPackButton::Awake() {
    buttons_.push_back(this);
    VoraButton::Awake();
}

void LevelPackButton::OnDestroy() {
    // The list holds only live cards, so a card of an unloaded screen is never found.
    std::erase(buttons_, this);
    VoraButton::OnDestroy();
}

void LevelPackButtonMediator::OnClick() {
    const int pack = view->PackID();
    // A card without a pack id ignores the press.
    if (pack < 0) return;
    if (levelPacksModel->IsPackUnlocked(pack))
        showLevelPack->Dispatch(pack);
    else
        navigation->ShowPackLocked(pack);
}

}  // namespace vora
