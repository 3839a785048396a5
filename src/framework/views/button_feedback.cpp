/*
 * Returns one silent instance, built on the first call and owned here, so callers must not delete
 * it.
 */
#include "framework/views/button_feedback.hpp"

namespace vora {

NullButtonFeedback& NullButtonFeedback::Shared() {
    static NullButtonFeedback shared;
    return shared;
}

}  // namespace vora
