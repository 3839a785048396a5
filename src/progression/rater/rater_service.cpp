#include "progression/rater/rater_service.hpp"

#include "engine/core/log.hpp"
#include "ui/rater/rater_views.hpp"

namespace vora {

void AndroidRaterService::ShowRater() {
    if (windowFactory) windowFactory->CreateWindow<RaterWindow>().Show();
}

std::string AndroidRaterService::StorePage() const {
    return std::string(kStorePageAddress) + (raterConfig ? raterConfig->googlePlayBundleID : std::string());
}

void AndroidRaterService::RateClicked() {
    const std::string page = StorePage();
    // The opener logs why it refused or failed; this line says what it meant for the player.
    if (!linkOpener || !linkOpener->Open(page))
        Log::Error("[Rater] The store page " + EscapeControlBytes(page) + " could not be opened.");
    if (windowModel) windowModel->Hide<RaterWindow>();
}

}  // namespace vora
