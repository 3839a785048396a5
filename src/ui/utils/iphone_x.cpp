/*
 * Destroys the whole scene object, not just this component, on waking.
 */
#include "ui/utils/iphone_x.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

void iPhoneX::Awake() {
    Scenes().Destroy(Object());
}

}  // namespace vora
