#pragma once
// A pack card: pressing it opens the pack's level list, or the locked notice for a locked pack.
// Every card made is listed, so the level list can grow out of its card.
#include <vector>

#include "framework/views/vora_button.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_navigation.hpp"

namespace vora {

class LevelPackInfoView;

/// A pack card; carries a LevelPackInfoView on the same object.
class LevelPackButton : public VoraButton {
public:
    /// Every card alive, in creation order.
    static const std::vector<LevelPackButton*>& Buttons() { return buttons_; }
    /// The first card showing `packID`, or none.
    static LevelPackButton* FindButton(int packID);

    /// The card's face.
    LevelPackInfoView* Info() const;
    /// The pack id of the card's face (-1 without one).
    int PackID() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    static std::vector<LevelPackButton*> buttons_;
};

/// Opens the pressed pack, or offers to unlock it.
class LevelPackButtonMediator : public VoraButtonMediator<LevelPackButton> {
public:
    LevelPacksModel* levelPacksModel = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    ILevelPackNavigation* navigation = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<LevelPackButton>, levelPacksModel, showLevelPack, navigation)

    void OnClick() override;
};

}  // namespace vora
