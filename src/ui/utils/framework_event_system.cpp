#include "ui/utils/framework_event_system.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

void FrameworkEventSystem::Awake() {
    sceneLoaded_ = Scenes().SceneLoaded().AddListener([this](const std::string&) { OnSceneLoaded(); });
}

void FrameworkEventSystem::OnDestroy() {
    sceneLoaded_.Disconnect();
}

void FrameworkEventSystem::OnSceneLoaded() {
    // The oldest system hears the load first; one already doomed leaves the others alone.
    if (IsDestroyed() || Object().IsDestroyed()) return;
    for (FrameworkEventSystem* other : Scenes().FindObjectsOfType<FrameworkEventSystem>(true))
        if (&other->Object() != &Object()) Scenes().Destroy(*other);
}

}  // namespace vora
