/*
 * Switches the referenced behaviour on once, at creation; an unset reference is skipped.
 */
#include "framework/utils/enable_on_awake.hpp"

namespace vora {

void EnableOnAwake::Awake() {
    if (behaviour) behaviour->SetEnabled(true);
}

}  // namespace vora
