/*
 * Forwards start and stop requests to the shared runner; when there is none, a start logs a
 * warning and drops the routine.
 */
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

RoutineHandle FrameRoutineRunner::Run(Routine routine) {
    FrameRoutineRunner* runner = Instance();
    if (!runner) {
        Log::Warning("[Utils] Routine not started: the application is quitting.");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

void FrameRoutineRunner::Stop(RoutineHandle handle) {
    if (FrameRoutineRunner* runner = Instance()) runner->StopRoutine(handle);
}

}  // namespace vora
