/*
 * Keeps enabled raycasters listed in the component registry and lets references detect a destroyed
 * one through its token.
 */
#include "engine/scene/raycaster.hpp"

#include "engine/scene/component_registry.hpp"

namespace vora {

RaycasterRef::RaycasterRef(Raycaster* raycaster)
    : raycaster_(raycaster), alive_(raycaster ? raycaster->Token() : std::weak_ptr<const void>{}) {}

Raycaster* RaycasterRef::Get() const {
    // The token is tested before the pointer is dereferenced, so this order matters.
    if (!raycaster_ || alive_.expired() || raycaster_->IsDestroyed()) return nullptr;
    return raycaster_;
}

void Raycaster::OnEnable() {
    ComponentRegistry<Raycaster>::Add(this);
}
void Raycaster::OnDisable() {
    ComponentRegistry<Raycaster>::Remove(this);
}

}  // namespace vora
