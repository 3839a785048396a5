/*
 * Finds the tab screens below its own object and switches between them with the ScreenContainer
 * beside it. ShowTab activates the target screen and starts the slide, leaving the previous screen
 * on so that it can be seen moving out. When the strip reports its arrival, the other mapped
 * screens are deactivated and only then is OnTabShown raised.
 */
#include "ui/tabs/tab_container.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/tabs/screen_container.hpp"
#include "ui/tabs/tab_view.hpp"

namespace vora {
namespace {

// Goes depth first and emplace keeps the existing entry, so of two views with the same type the
// one met first stays in the map.
void CollectViews(const SceneObject& object, std::map<TabType, TabView*>& map) {
    for (TabView* view : object.GetComponents<TabView>()) {
        if (!map.emplace(view->tabType, view).second)
            Log::Error("[Tabs] Tab " + std::string(TabTypeName(view->tabType)) + " has two screens; '" +
                       view->Object().Name() + "' is ignored.");
    }
    for (const SceneObject* child : object.Children()) CollectViews(*child, map);
}

}  // namespace

void TabContainer::Awake() {
    tabMap.clear();
    for (const SceneObject* child : Object().Children()) CollectViews(*child, tabMap);
}

void TabContainer::OnEnable() {
    if (ScreenContainer* screens = Screens())
        transition_ =
            screens->OnTransitionComplete.AddListener([this](int index) { OnTransitionComplete(index); });
}

void TabContainer::OnDisable() {
    transition_.Disconnect();
}

ScreenContainer* TabContainer::Screens() const {
    return Object().GetComponent<ScreenContainer>();
}

TabView* TabContainer::GetTab(TabType tabType) const {
    const auto it = tabMap.find(tabType);
    return it == tabMap.end() ? nullptr : it->second;
}

bool TabContainer::ShowTab(TabType tabType, bool animate) {
    TabView* view = GetTab(tabType);
    ScreenContainer* screens = Screens();
    if (!view || !screens) {
        Log::Error("[Tabs] No screen for tab " + std::string(TabTypeName(tabType)) + ".");
        return false;
    }
    // Comes before the index check, so the strip's current screen is activated as well, even
    // though the call then returns false.
    view->Activate();
    const int index = view->Index();
    if (index == screens->currentIndex) return false;
    return screens->ShowScreen(index, animate);
}

void TabContainer::OnTransitionComplete(int index) {
    const auto& children = Object().Children();
    // The children may have changed while the slide ran, so the index is checked before it is
    // used.
    if (index < 0 || index >= static_cast<int>(children.size())) return;
    TabView* shown = children[static_cast<std::size_t>(index)]->GetComponent<TabView>();
    if (!shown) return;
    for (auto& [type, view] : tabMap)
        if (view != shown) view->Deactivate();
    OnTabShown.Dispatch(shown->tabType);
}

}  // namespace vora
