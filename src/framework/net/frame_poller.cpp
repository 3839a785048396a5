/*
 * Runs one frame of hand-driven steps, keeping the unfinished ones in their order.
 */
#include "framework/net/frame_poller.hpp"

namespace vora {

void ManualFramePoller::Tick() {
    for (auto& step : starting_) steps_.push_back(std::move(step));
    starting_.clear();
    // Swapped out first, so steps_ gathers only the steps that must run again.
    std::vector<Step> running;
    running.swap(steps_);
    for (auto& step : running) {
        if (!step()) steps_.push_back(std::move(step));
    }
}

}  // namespace vora
