#pragma once
// The running game's FramePoller: each step runs as a routine of the shared FrameRoutineRunner, once
// a frame from the next frame on, until it reports that it is done. Steps started while the
// application quits never run.
#include "framework/net/frame_poller.hpp"

namespace vora {

class RoutineFramePoller : public FramePoller {
public:
    void Start(Step step) override;
};

}  // namespace vora
