/*
 * Compiles all lines up front, then plays them through Tick, with `next_` marking the current
 * entry. Running keeps that entry for the next frame, Done moves on and ends the frame, and
 * DoneSameFrame moves on and loops. So `wait 0` followed by `tap` presses within the same Tick.
 */
#include "engine/app/script_runner.hpp"

namespace vora {

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, const ScriptCommandRegistry& registry) {
    entries_.reserve(lines.size());
    for (ScriptLine& line : lines) {
        ScriptStep step;
        try {
            step = registry.Compile(line);
        } catch (const ScriptError& e) {
            throw ScriptError(DescribeScriptError(line, e.what()));
        }
        // The line is moved only after compiling, because the error path above still reads it.
        entries_.push_back({std::move(line), std::move(step)});
    }
}

ScriptRunner ScriptRunner::FromText(std::string_view text, const ScriptCommandRegistry& registry) {
    return ScriptRunner(ParseScript(text), registry);
}

void ScriptRunner::Tick(ScriptContext& context) {
    while (!Finished()) {
        Entry& entry = entries_[next_];
        StepResult result;
        try {
            result = entry.step(context);
        } catch (const ScriptError& e) {
            next_ = entries_.size();  // a failed script does not go on
            throw ScriptError(DescribeScriptError(entry.line, e.what()));
        }
        if (result == StepResult::Running) return;
        ++next_;
        if (result == StepResult::Done) return;
    }
}

}  // namespace vora
