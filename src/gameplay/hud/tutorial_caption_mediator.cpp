/*
 * Remembers in shownFor_ which level's caption is up and moves the view on two signals: the start
 * of a load may take the caption away, the finished load may bring one.
 */
#include "gameplay/hud/tutorial_caption_mediator.hpp"

#include "gameplay/hud/hud_texts.hpp"

namespace vora {

void TutorialCaptionMediator::OnRegister() {
    view->Hide();
    // A restart keeps the caption; a different level takes it away as its load starts.
    connections += loadingGameplay->AddListener([this](const Tuple<int, int>& level) {
        if (shownFor_ && *shownFor_ == level) return;
        shownFor_.reset();
        view->Hide();
    });
    connections += gameplayLoaded->AddListener([this](const Tuple<int, int>& level) {
        const LevelConfig* config = levelPacksConfig->GetLevel(level);
        const std::string key = HudTexts::CaptionKey(level.first(), level.second());
        if (!config || !config->isTutorial || !HudTexts::HasCaption(key)) {
            shownFor_.reset();
            view->Hide();
            return;
        }
        // After a restart the caption is still up, so its text and fade are left alone.
        if (shownFor_ == level && view->Shown()) return;
        shownFor_ = level;
        view->Show(key);
    });
}

}  // namespace vora
