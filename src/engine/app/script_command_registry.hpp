#pragma once
// Script commands by name. Each command turns its line into a step when the
// script is loaded, so malformed arguments stop the run before its first frame.
//
//   registry.Register("wait-idle", [](const ScriptLine& line) {
//       line.ExpectArgs(0);
//       return ScriptStep([](ScriptContext& context) {
//           return LevelAnimating(context.GetEngine()) ? StepResult::Running : StepResult::Done;
//       });
//   });
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/script_context.hpp"
#include "engine/app/script_line.hpp"

namespace vora {

/// Makes the step of one line; throws ScriptError when the line is malformed.
using ScriptCommandFactory = std::function<ScriptStep(const ScriptLine& line)>;

/// The commands a script may use.
class ScriptCommandRegistry {
public:
    /// Adds the command, or replaces the one of that name. An empty name or factory is an ArgumentError.
    void Register(const std::string& name, ScriptCommandFactory factory);
    bool Has(const std::string& name) const;
    /// Command names in alphabetical order.
    std::vector<std::string> Names() const;

    /// The step of one line; ScriptError for an unknown command or malformed arguments.
    ScriptStep Compile(const ScriptLine& line) const;

private:
    std::map<std::string, ScriptCommandFactory> factories_;
};

}  // namespace vora
