/*
 * Hands the configured rate to the engine's loop once, at start.
 */
#include "framework/utils/set_target_framerate.hpp"

#include "engine/runtime/scene_manager.hpp"

namespace vora {

void SetTargetFramerate::Start() {
    Scenes().Loop().SetTargetFrameRate(targetFramerate);
}

}  // namespace vora
