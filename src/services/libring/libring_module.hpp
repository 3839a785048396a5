#pragma once
// Binds the Libring event client: its configuration, auth, logger and service, and the impression
// command on AdShownSignal. The client authenticates and uploads only when a client id and the
// service's address are configured and the game lends a web client; otherwise it stays idle for
// the run and ad impressions only queue up.
#include "framework/core/context_module.hpp"

namespace vora {

/// The Libring event client.
class LibringModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
