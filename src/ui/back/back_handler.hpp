#pragma once
// A back handler takes part in the device back key (Escape on desktops): of every handler that is
// enabled on an active object and drawn, the BackManager presses the one drawn on top. A handler
// registers when it becomes enabled and leaves when it is disabled or destroyed, so enabling or
// disabling it switches its part.
//
//   SceneObject& close = ...;                       // an object with a VoraButton
//   close.AddComponent<BackHandler>();              // back presses the button, as a touch would
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Takes the back key for the button on its own object.
class BackHandler : public Behaviour {
public:
    ~BackHandler() override;

    /// Presses the button on this object when it is interactable: its click runs as a touch's
    /// would, so its mediator reacts as usual. Subclasses act otherwise.
    virtual void Back();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace vora
