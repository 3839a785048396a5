/*
 * Numbers a renderer when it wakes and keeps it registered between OnEnable and OnDisable.
 */
#include "engine/scene/renderer.hpp"

#include "engine/scene/component_registry.hpp"

namespace vora {

void Renderer::Awake() {
    sequence_ = NextSceneSequence();
}
void Renderer::OnEnable() {
    ComponentRegistry<Renderer>::Add(this);
}
void Renderer::OnDisable() {
    ComponentRegistry<Renderer>::Remove(this);
}

}  // namespace vora
