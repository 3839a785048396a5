/*
 * Builds a two-phase step that polls a locator once a frame until it yields a point, presses
 * there, and releases at that stored point on the next call without locating again.
 */
#include "engine/app/script_tap.hpp"

#include <memory>
#include <string>

namespace vora {

ScriptStep TapWhenFound(const ScriptLine& line, std::string_view missing, ScriptTapLocator locate) {
    struct State {
        std::optional<double> started;
        std::optional<FPoint> down;
    };
    // Held by pointer because std::function may be copied; copies of the step then share one
    // progress.
    auto state = std::make_shared<State>();
    return [state, line, reason = std::string(missing), locate = std::move(locate)](ScriptContext& context) {
        if (state->down) {
            // The touch is down on one frame and up on the next, like a tap.
            context.Input().PointerUp(state->down->x, state->down->y);
            return StepResult::Done;
        }
        if (!state->started) state->started = context.Time();
        const auto point = locate(context);
        if (!point) {
            // Checked only after a failed lookup, so a target found late is still tapped. The
            // clock starts at the step's first call.
            if (context.Time() - *state->started > kScriptWaitLimit) throw ScriptError(reason);
            return StepResult::Running;
        }
        state->down = *point;
        context.Input().PointerDown(point->x, point->y);
        return StepResult::Running;
    };
}

}  // namespace vora
