#pragma once
// A component with lifecycle callbacks, called by the scene manager:
//   Awake       once, when the object is first active in the hierarchy (at creation if it is);
//   OnEnable    each time the behaviour becomes enabled on an active object;
//   Start       once, at the start of the first Update phase after it became enabled;
//   Update      every Update phase after Start; LateUpdate every LateUpdate phase after Start;
//   OnDisable   when disabled, deactivated or before destruction;
//   OnDestroy   once, at destruction, when Awake ran;
//   OnApplicationFocus / OnApplicationQuit  while active and enabled.
// Routines started on a behaviour stop when its object becomes inactive or is
// destroyed; disabling the behaviour alone does not stop them.
#include <memory>

#include "engine/runtime/component.hpp"
#include "engine/runtime/routine_runner.hpp"

namespace vora {

class SceneManager;

/// A component that takes part in the frame.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    /// Enables or disables the behaviour; calls OnEnable/OnDisable as the state changes.
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this behaviour. Refused (error logged, empty handle)
    /// while the object is inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Routines of this behaviour still running.
    std::size_t RoutineCount() const { return runner_ ? runner_->Count() : 0; }

    /// The scene manager of this behaviour's object.
    SceneManager& Scenes() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneManager;
    friend class SceneObject;

    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    std::unique_ptr<RoutineRunner> runner_;
};

}  // namespace vora
