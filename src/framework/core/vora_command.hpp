#pragma once
// The framework's command: a new object per dispatch, payload injected by type.
#include "engine/di/command.hpp"
#include "engine/di/injector.hpp"

namespace vora {

/// Base of the framework's commands.
class VoraCommand : public Command {};

}  // namespace vora
