#pragma once
// The scene object of the main scene that builds and starts the context.
#include <memory>

#include "engine/di/context_view.hpp"

namespace vora {

/// Holds a context of type T (constructed with this view).
template <class T>
class VoraContextView : public ContextView {
public:
    /// Whether the start step starts the context.
    bool autoStartContext = true;

    /// Creation step: builds the context, which then waits to be started.
    void OnCreate() {
        if (!context_) context_ = std::make_unique<T>(this);
    }
    /// Start step: starts the context unless autoStartContext was cleared.
    void OnStart() {
        if (autoStartContext && context_) context_->Start();
    }

    T* context() const { return static_cast<T*>(context_.get()); }
};

}  // namespace vora
