/*
 * Keeps a bounded history of requests; the 257th pushes out the first.
 */
#include "engine/haptics/null_haptics_driver.hpp"

namespace vora {

bool NullHapticsDriver::Play(HapticType type) {
    played_.push_back(type);
    if (played_.size() > kPlayedKept) played_.pop_front();
    return false;
}

}  // namespace vora
