#pragma once
// Binds the analytics: the composite AnalyticsModel as IAnalyticsService, the local event store
// (in memory; the game replaces it with the data folder's file, app/game_boot), the commands that
// log the events of other features' signals, and the link buttons' mediator. Its Initialize adds
// the engine back end to the model and starts the run's analytics values afresh.
#include "framework/core/context_module.hpp"

namespace vora {

/// The analytics feature's module.
class AnalyticsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
