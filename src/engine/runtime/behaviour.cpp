#include "engine/runtime/behaviour.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Scenes().Refresh(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && Object().ActiveInHierarchy();
}

SceneManager& Behaviour::Scenes() const {
    return Object().Scenes();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Matching the stop on deactivation: an inactive owner would keep a routine
    // that nothing ever stops before its object comes back.
    if (tearingDown_ || !Object().ActiveInHierarchy()) {
        Log::Error("[Runtime] Routine couldn't be started because the object '" + Object().Name() +
                   "' is inactive or destroyed.");
        return {};
    }
    if (!runner_) runner_ = std::make_unique<RoutineRunner>(Scenes().Routines());
    return runner_->Start(std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (runner_) runner_->Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (runner_) runner_->StopAll();
}

}  // namespace vora
