/*
 * Holds the current tab and passes switches on to the scene's TabContainer. ShowTab dispatches
 * tabShowing once the container has accepted the switch; the container's own OnTabShown comes back
 * later through the listener and goes out as tabShown.
 */
#include "ui/tabs/tab_model.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "ui/tabs/tab_container.hpp"

namespace vora {
namespace {

TabContainer* FindContainer() {
    Engine* engine = Engine::Current();
    return engine ? engine->Scenes().FindObjectOfType<TabContainer>(true) : nullptr;
}

}  // namespace

TabModel::TabModel() {
    Attach(FindContainer());
}

TabModel::TabModel(TabContainer* container) {
    Attach(container);
}

void TabModel::Attach(TabContainer* container) {
    // Disconnecting first keeps a replaced container from still reporting to this model.
    shownConnection_.Disconnect();
    tabContainer_ = container;
    containerAlive_ = container ? container->LifeToken() : std::weak_ptr<const void>();
    if (container)
        shownConnection_ = container->OnTabShown.AddListener([this](TabType tab) { OnTabShown(tab); });
}

TabContainer* TabModel::Container() {
    // The life token is tested before IsDestroyed, because that call on a deleted container would
    // go through a dangling pointer.
    if (!tabContainer_ || containerAlive_.expired() || tabContainer_->IsDestroyed()) Attach(FindContainer());
    return tabContainer_;
}

bool TabModel::ShowTab(TabType tabType, bool animate) {
    if (initialized_ && tabType == currentTab_) return false;
    initialized_ = true;
    TabContainer* container = Container();
    if (!container) {
        Log::Error("[Tabs] No TabContainer in the scene.");
        return false;
    }
    if (!container->ShowTab(tabType, animate)) return false;
    currentTab_ = tabType;
    if (tabShowing) tabShowing->Dispatch(tabType);
    return true;
}

void TabModel::OnTabShown(TabType tabType) {
    if (tabShown) tabShown->Dispatch(tabType);
}

}  // namespace vora
