/*
 * Keeps the parent and child links of scene objects in step and passes activation changes down the
 * hierarchy. SetParent and SetActive change their state first and then call RefreshActivation,
 * which hands every behaviour of the subtree to SceneManager::Refresh. Survival across scene loads
 * is held by the root alone.
 */
#include "engine/runtime/scene_object.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/scene_manager.hpp"

namespace vora {

SceneObject::~SceneObject() {
    // Later components may refer to earlier ones; release in reverse order.
    while (!components_.empty()) components_.pop_back();
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so passing this very object is refused too. Both
    // checks come before any link changes, so a throw leaves the hierarchy as it was.
    for (const SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw ArgumentError("An object cannot become a child of itself or of its own child.");
    if (parent && parent->scenes_ != scenes_) throw ArgumentError("Parent belongs to another scene manager.");
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshActivation();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->tearingDown_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::MarkSurviveSceneLoads() {
    // Stored on the root of this moment; after a move under another root, SurvivesSceneLoads reads
    // that root's flag instead.
    Root().surviveLoads_ = true;
}

bool SceneObject::SurvivesSceneLoads() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->surviveLoads_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    scenes_->Attached(c);
}

void SceneObject::RefreshActivation() {
    // Callbacks may add components or move children; walk by index and over a copy.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) scenes_->Refresh(*behaviour);
    const std::vector<SceneObject*> children = children_;
    // Skips a child that a callback moved elsewhere, since SetParent has already refreshed it.
    for (SceneObject* child : children)
        if (child->parent_ == this) child->RefreshActivation();
}

}  // namespace vora
