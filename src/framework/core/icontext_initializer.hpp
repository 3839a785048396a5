#pragma once
// The last step of the start-up.

namespace vora {

/// Decides what the application does once the context has started.
class IContextInitializer {
public:
    virtual ~IContextInitializer() = default;
    /// Called once, after every module is initialised and mediators are attached.
    virtual void InitializeContext() = 0;
};

}  // namespace vora
