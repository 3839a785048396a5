#pragma once
// The shared runner that lets plain objects (models, commands) run routines.
// It is created on first use, survives scene loads and stops its routines
// when it is destroyed.
#include "engine/runtime/routine_runner.hpp"
#include "framework/utils/singleton.hpp"

namespace vora {

/// Runs routines for objects that are not behaviours.
class FrameRoutineRunner : public Singleton<FrameRoutineRunner> {
public:
    /// Starts the routine on the runner's instance; an empty handle while the application quits.
    static RoutineHandle Run(Routine routine);
    /// Stops a routine started with Run.
    static void Stop(RoutineHandle handle);
};

}  // namespace vora
