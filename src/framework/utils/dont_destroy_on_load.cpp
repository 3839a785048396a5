/*
 * Marks the owning object on creation, so adding the component is enough.
 */
#include "framework/utils/dont_destroy_on_load.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

void DontDestroyOnLoad::Awake() {
    Object().MarkSurviveSceneLoads();
}

}  // namespace vora
