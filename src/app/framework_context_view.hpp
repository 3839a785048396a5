#pragma once
// The main scene's context view.
#include "app/framework_context.hpp"
#include "framework/core/vora_context_view.hpp"

namespace vora {

/// Builds and starts the FrameworkContext.
class FrameworkContextView : public VoraContextView<FrameworkContext> {};

}  // namespace vora
