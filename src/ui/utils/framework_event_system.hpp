#pragma once
// Keeps one input event system across scenes: after every scene load it destroys the event
// system components the new scene brought, except its own. The pointer input itself is the
// engine's one InputSystem; this component marks which scene object stands for it.
#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// The surviving event system of the application.
class FrameworkEventSystem : public Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();

    Connection sceneLoaded_;
};

}  // namespace vora
