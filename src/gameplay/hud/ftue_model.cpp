#include "gameplay/hud/ftue_model.hpp"

namespace vora {

void FTUEModel::Init() {
    if (gameplayLoaded)
        loaded_ = gameplayLoaded->AddListener([this](const Tuple<int, int>&) { OnGameplayLoaded(); });
    isFTUE = CalculateFTUE();
}

int FTUEModel::NumFTUELevels() const {
    const LevelPackData* first = levelPacksConfig ? levelPacksConfig->GetPack(0) : nullptr;
    if (!first) return 0;
    for (int i = 0; i < first->NumLevels(); ++i) {
        const LevelConfig* level = first->GetLevel(i);
        // An empty slot ends the run of tutorial levels as any other level does.
        if (!level || !level->isTutorial) return i;
    }
    return 0;
}

bool FTUEModel::CalculateFTUE() {
    if (!levelPacksModel) return false;
    return levelPacksModel->CurrentPack() == 0 && levelPacksModel->CurrentLevel(0) < NumFTUELevels();
}

void FTUEModel::OnGameplayLoaded() {
    const bool was = isFTUE;
    isFTUE = CalculateFTUE();
    // Only the end of the tutorial is announced; it does not start again.
    if (was && !isFTUE && ftueRefresh) ftueRefresh->Dispatch(false);
}

}  // namespace vora
