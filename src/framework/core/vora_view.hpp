#pragma once
// The framework's mediated view: exposes plain callbacks, never reaches models.
#include "engine/di/injector.hpp"
#include "engine/di/view.hpp"

namespace vora {

/// Base of the framework's views.
class VoraView : public View {};

}  // namespace vora
