#pragma once
// The contract of a feature module.

namespace vora {

/// A feature module: maps its bindings, then initialises what it mapped.
class IContextModule {
public:
    virtual ~IContextModule() = default;
    /// Registers bindings in the context.
    virtual void MapBindings() = 0;
    /// Initialises what was registered; runs after every module has mapped its bindings.
    virtual void Initialize() = 0;
};

}  // namespace vora
