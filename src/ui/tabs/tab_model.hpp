#pragma once
// The single source of the current tab. A switch is announced twice: TabShowingSignal when it
// starts and TabShownSignal when the strip has arrived. The model works the scene's TabContainer,
// looked up when the model is made and again while there is none (the main screens may be built
// after the context started).
#include <memory>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class TabContainer;

/// The current tab and the switches between tabs.
class TabModel {
public:
    TabShowingSignal* tabShowing = nullptr;
    TabShownSignal* tabShown = nullptr;
    VORA_INJECT(tabShowing, tabShown)

    /// Finds the scene's container, if there is one yet.
    TabModel();
    /// Works this container (tests, or a scene with several).
    explicit TabModel(TabContainer* container);
    TabModel(const TabModel&) = delete;
    TabModel& operator=(const TabModel&) = delete;

    TabType CurrentTab() const { return currentTab_; }
    /// False until the first ShowTab.
    bool Initialized() const { return initialized_; }

    /// Switches to a tab; true when a switch started. The current tab again is refused once the
    /// model has shown a tab.
    bool ShowTab(TabType tabType, bool animate = true);

    /// The container in use, or none.
    TabContainer* Container();

private:
    void Attach(TabContainer* container);
    void OnTabShown(TabType tabType);

    TabContainer* tabContainer_ = nullptr;
    std::weak_ptr<const void> containerAlive_;
    Connection shownConnection_;
    TabType currentTab_ = TabType::LevelPacks;
    bool initialized_ = false;
};

}  // namespace vora
