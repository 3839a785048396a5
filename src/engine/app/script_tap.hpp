#pragma once
// A scripted touch on something found at run time rather than at a fixed pixel: the step waits
// until the locator finds a screen point, presses there for one frame and releases.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/app/script_context.hpp"
#include "engine/app/script_line.hpp"
#include "engine/render/geometry.hpp"

namespace vora {

/// Seconds after which a script step that waits for the game gives up with an error.
inline constexpr double kScriptWaitLimit = 30.0;

/// Finds the screen point to touch; none while the target is not there yet.
using ScriptTapLocator = std::function<std::optional<FPoint>(ScriptContext&)>;

/// A tap at the located point; after kScriptWaitLimit seconds without one the script stops with
/// `line` and `missing` as the error.
ScriptStep TapWhenFound(const ScriptLine& line, std::string_view missing, ScriptTapLocator locate);

}  // namespace vora
