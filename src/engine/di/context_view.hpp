#pragma once
// The scene object that holds the context; scene views register through it.
#include <memory>

#include "engine/core/error.hpp"
#include "engine/di/context.hpp"

namespace vora {

/// Holds the context and forwards view registration to it.
class ContextView {
public:
    ContextView() = default;
    ContextView(const ContextView&) = delete;
    ContextView& operator=(const ContextView&) = delete;
    virtual ~ContextView() = default;

    Context* context() const { return context_.get(); }

    /// Registers a scene view with the context's mediation binder.
    template <class V>
    void RegisterView(V& view) {
        if (!context_) throw GeneralError("Context view has no context");
        context_->mediationBinder().Register(view);
    }

protected:
    std::unique_ptr<Context> context_;
};

}  // namespace vora
