#include "framework/views/scene_view.hpp"

#include "engine/runtime/scene_object.hpp"
#include "framework/views/view_binder.hpp"

namespace vora {

bool SceneView::Exists() const {
    if (IsDestroyed()) return false;
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (o->IsDestroyed()) return false;
    return true;
}

void SceneView::Awake() {
    binder_ = ViewBinder::Current();
    if (binder_) RegisterWith(*binder_);
}

void SceneView::OnDestroy() {
    // A binder that went first has already let go of the view.
    if (binder_ && IsRegistered()) binder_->Unregister(*this);
    binder_ = nullptr;
}

}  // namespace vora
