#pragma once
// The application context: the injection container and both binding tables, started
// once through four steps in fixed order. A derived context overrides the steps and
// calls the base step where the framework's own part of it belongs.
#include "engine/di/command_binder.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/mediation_binder.hpp"

namespace vora {

class ContextView;

/// Owns the container and the binding tables; Start() runs the start-up steps.
class Context {
public:
    enum class State { Constructed, CoreComponentsAdded, BindingsMapped, PostBindingsDone, Launched };

    explicit Context(ContextView* view = nullptr) : view_(view) {}
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Adds core components, maps bindings, runs post-binding and launches; once only.
    void Start();

    State state() const { return state_; }
    ContextView* contextView() const { return view_; }
    Injector& injectionBinder() { return injector_; }
    CommandBinder& commandBinder() { return commandBinder_; }
    MediationBinder& mediationBinder() { return mediationBinder_; }

protected:
    /// Binds the container and both tables to themselves as values.
    virtual void OnAddCoreComponents();
    virtual void OnMapBindings() {}
    /// Attaches mediators to views registered before the bindings existed.
    virtual void OnPostBindings();
    virtual void OnLaunch() {}

private:
    ContextView* view_;
    // Members go bottom-up: mediators first, then commands, the container last.
    Injector injector_;
    CommandBinder commandBinder_{injector_};
    MediationBinder mediationBinder_{injector_};
    State state_ = State::Constructed;
    bool started_ = false;
};

}  // namespace vora
