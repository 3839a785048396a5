/*
 * Drives start-up as a fixed chain of virtual steps. The base steps bind the container and both
 * tables as values, then attach the waiting views once the bindings are mapped.
 */
#include "engine/di/context.hpp"

#include "engine/core/error.hpp"
#include "engine/core/type_name.hpp"

namespace vora {

Context::~Context() = default;

void Context::Start() {
    // A failed start stays failed: steps that ran are not repeated.
    if (started_) throw GeneralError("Context already started");
    started_ = true;
    OnAddCoreComponents();
    // The state moves on only after its step returns, so when a step throws it still names the
    // last one completed.
    state_ = State::CoreComponentsAdded;
    OnMapBindings();
    state_ = State::BindingsMapped;
    OnPostBindings();
    state_ = State::PostBindingsDone;
    OnLaunch();
    state_ = State::Launched;
}

void Context::OnAddCoreComponents() {
    Injector::ModuleScope scope(injector_, StableTypeName<Context>());
    injector_.Bind<Injector>().ToValue(injector_);
    injector_.Bind<CommandBinder>().ToValue(commandBinder_);
    injector_.Bind<MediationBinder>().ToValue(mediationBinder_);
}

void Context::OnPostBindings() {
    mediationBinder_.AttachPending();
}

}  // namespace vora
