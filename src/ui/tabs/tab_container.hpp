#pragma once
// The tab screens on the strip: maps each tab type to its screen (every TabView below the
// container, found when it is created) and tells when a slide to a tab has finished. Lives on the
// same object as the ScreenContainer.
#include <map>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/di/signal.hpp"
#include "engine/runtime/behaviour.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class ScreenContainer;
class TabView;

/// Switches between the tab screens.
class TabContainer : public Behaviour {
public:
    /// The screen of each tab.
    std::map<TabType, TabView*> tabMap;
    /// Raised when the slide to a tab has finished and the other screens are off.
    Signal<TabType> OnTabShown;

    /// Activates the tab's screen and starts the slide to it; false when it is already the
    /// strip's current screen or the tab has no screen.
    bool ShowTab(TabType tabType, bool animate = true);
    /// The screen of a tab, or none.
    TabView* GetTab(TabType tabType) const;
    /// Expires when the container is deleted.
    std::weak_ptr<const void> LifeToken() const { return token_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ScreenContainer* Screens() const;
    void OnTransitionComplete(int index);

    Connection transition_;
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

}  // namespace vora
