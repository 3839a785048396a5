/*
 * Wraps each step in a coroutine that waits a frame before every call; an empty step is ignored.
 */
#include "framework/net/routine_frame_poller.hpp"

#include "framework/utils/frame_routine_runner.hpp"

namespace vora {
namespace {

Routine RunEveryFrame(FramePoller::Step step) {
    do {
        co_await NextFrame();
    } while (!step());
}

}  // namespace

void RoutineFramePoller::Start(Step step) {
    if (step) FrameRoutineRunner::Run(RunEveryFrame(std::move(step)));
}

}  // namespace vora
