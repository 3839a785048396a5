#pragma once
// A mediated view that lives on a scene object. It registers with the installed view binder
// (ViewBinder) when it is created, which injects it and gives it its mediator, and unregisters
// when it is destroyed. The binder knows a view by its static type, so every concrete view
// overrides RegisterWith with `binder.Register(*this);`.
#include <memory>

#include "engine/di/mediation_binder.hpp"
#include "engine/runtime/behaviour.hpp"
#include "framework/core/vora_view.hpp"

namespace vora {

/// Base of the framework's scene views.
class SceneView : public Behaviour, public VoraView {
public:
    /// Expires when the view is deleted, so holders across frames can tell it is gone.
    std::weak_ptr<const void> LifeToken() const { return token_; }
    /// False once the view, its object or an ancestor object was asked to be destroyed.
    bool Exists() const;

protected:
    /// Registers with the installed binder (creation step of the view).
    void Awake() override;
    /// Unregisters while the whole view still exists, so its mediator sees all of it.
    void OnDestroy() override;
    /// Registers this view under its own type; concrete views override it.
    virtual void RegisterWith(MediationBinder& binder) { binder.Register(*this); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
    MediationBinder* binder_ = nullptr;
};

}  // namespace vora
