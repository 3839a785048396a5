#pragma once
// The mediation binder that scene views register with when they are created. The owner of the
// application context installs its binder for as long as the context lives:
//
//   ViewBinder::Scope views(context.mediationBinder());
#include "engine/di/mediation_binder.hpp"

namespace vora {

/// Process-wide access to the binder of scene views.
class ViewBinder {
public:
    /// The installed binder, or none (views then stay unmediated).
    static MediationBinder* Current();

    /// Installs a binder for its lifetime and restores the previous one afterwards.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MediationBinder& binder);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MediationBinder* previous_;
        MediationBinder* installed_;
    };
};

}  // namespace vora
