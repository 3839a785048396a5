#pragma once
// The prize wheel: binds SpinConfig, SpinModel, ShowSpinWindowSignal with its command and the
// window's mediators, and lets scripts open the window ("open-window spin [daily|level]").
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

class SpinModule : public ContextModule {
public:
    void MapBindings() override;
    /// Sets the model up (a new install's first wait) and adds the script opener.
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
