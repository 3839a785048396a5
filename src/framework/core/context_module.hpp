#pragma once
// Base of every feature module: the container and both binding tables, injected
// before MapBindings runs.
#include "engine/di/command_binder.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/mediation_binder.hpp"
#include "framework/core/icontext_module.hpp"

namespace vora {

/// A module with access to the context's bindings.
class ContextModule : public IContextModule {
public:
    Injector* injectionBinder = nullptr;
    MediationBinder* mediationBinder = nullptr;
    CommandBinder* commandBinder = nullptr;
    VORA_INJECT(injectionBinder, mediationBinder, commandBinder)

    void MapBindings() override {}
    void Initialize() override {}

protected:
    /// The container's instance of T (the shared object of a single-instance binding).
    template <class T>
    T& GetInstance() {
        return injectionBinder->Get<T>();
    }
    /// Adds command C to signal S; the commands of one signal run in the order added.
    template <class S, class C>
    void BindSignalToCommand() {
        commandBinder->GetOrCreateBinding<S>().template To<C>();
    }
};

}  // namespace vora
