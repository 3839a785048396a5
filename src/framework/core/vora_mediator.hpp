#pragma once
// The framework's mediator of a view type T; `view` is injected on creation.
#include "engine/di/injector.hpp"
#include "engine/di/mediator.hpp"

namespace vora {

/// Drives one view of type T.
template <class T>
class VoraMediator : public Mediator {
public:
    using ViewType = T;

    /// The view this mediator drives.
    T* view = nullptr;
    VORA_INJECT(view)
};

}  // namespace vora
