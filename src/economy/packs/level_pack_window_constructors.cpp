/*
 * Looks up a pack's config, economy data and progress, and passes plain values to the window's
 * SetData. The injected models must be set before Construct runs, as they are used unchecked. A
 * missing packs config or unknown pack still fills the window, with white as the colour.
 */
#include "economy/packs/level_pack_window_constructors.hpp"

#include "progression/screens/level_pack_button_factory.hpp"

namespace vora {

void LevelPackLockedWindowConstructor::Construct(LevelPackLockedWindow& window) {
    const LevelPackEconomyData data = economyConfig->GetData(packID);
    const LevelPackData* pack =
        levelPacksModel->levelPacksConfig ? levelPacksModel->levelPacksConfig->GetPack(packID) : nullptr;
    const Color color = pack ? LevelPackButtonFactory::PackColorToColor(pack->color) : Color::White();
    // Without a pack the title is empty, leaving just the number on the window.
    const std::string title = pack ? localizationModel->GetString(pack->title) : std::string();
    window.SetData(packID, color, data.price, data.unlockWithProgression, title);
}

void LevelPackRewardWindowConstructor::Construct(LevelPackRewardWindow& window) {
    const LevelPackData* pack =
        levelPacksModel->levelPacksConfig ? levelPacksModel->levelPacksConfig->GetPack(packID) : nullptr;
    const int totalStars = pack ? pack->TotalStars() : 0;
    // Gold needs every star: with 30 in the pack, 29 collected give Silver and 30 give Gold. A
    // missing pack has a total of 0, so it falls to Gold.
    const LevelPackMedalType medal = levelPacksModel->NumCollectedStars(packID) < totalStars
                                         ? LevelPackMedalType::Silver
                                         : LevelPackMedalType::Gold;
    const Color color = pack ? LevelPackButtonFactory::PackColorToColor(pack->color) : Color::White();
    window.SetData(packID, medal, economyConfig->GetData(packID).reward, color);
}

}  // namespace vora
