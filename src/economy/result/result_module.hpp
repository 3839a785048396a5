#pragma once
// The result window feature: opens the result window after a win, pays the level reward when it
// shows, and binds the window's buttons. The window's template comes from
// MakeResultWindowTemplate, added where the main scene's factory is built.
#include "framework/core/context_module.hpp"

namespace vora {

/// The result window and level rewards.
class ResultModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
