#pragma once
// Where the rater's two steps happen: offering the rating and going to the store. The bound
// service opens the game's rater window and its store page; the null one does nothing.
#include <string>
#include <string_view>

#include "engine/di/injector.hpp"
#include "engine/platform/link_opener.hpp"
#include "progression/rater/rater_config.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Offers a rating and takes the player to the store.
class IRaterService {
public:
    virtual ~IRaterService() = default;
    /// Offers the rating (the rater window).
    virtual void ShowRater() = 0;
    /// The player chose to rate: the store page opens.
    virtual void RateClicked() = 0;
};

/// Does nothing.
class NullRaterService final : public IRaterService {
public:
    void ShowRater() override {}
    void RateClicked() override {}
};

/// The game's rater: the rater window, and the store's page of the game over https.
class AndroidRaterService final : public IRaterService {
public:
    /// The store page of an application: this address followed by its identifier. Over https: the
    /// link opener opens nothing else.
    static constexpr std::string_view kStorePageAddress = "https://play.google.com/store/apps/details?id=";

    WindowFactory* windowFactory = nullptr;
    WindowModel* windowModel = nullptr;
    RaterConfig* raterConfig = nullptr;
    LinkOpener* linkOpener = nullptr;
    VORA_INJECT(windowFactory, windowModel, raterConfig, linkOpener)

    /// Opens a rater window.
    void ShowRater() override;
    /// Opens the store page, then hides every open rater window. A page that cannot be opened is
    /// logged; the windows close all the same.
    void RateClicked() override;

    /// The store page of the configured game.
    std::string StorePage() const;
};

}  // namespace vora
