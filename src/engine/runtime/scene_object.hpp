#pragma once
// An object of the scene: a name, a place in the parent/child hierarchy, an
// active flag and a list of components. Objects are made and destroyed through
// the SceneManager; destruction is deferred to the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/component.hpp"

namespace vora {

class SceneManager;

/// One object of the scene with its components.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// The topmost ancestor (the object itself for a root).
    SceneObject& Root();
    /// Moves the object under `parent` (none: to the root). Refuses cycles (ArgumentError).
    void SetParent(SceneObject* parent);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    /// Activates or deactivates; behaviours below hear OnEnable/OnDisable.
    void SetActive(bool active);

    /// Keeps the object's whole hierarchy (its root) alive across scene loads.
    void MarkSurviveSceneLoads();
    /// True when the object's root survives scene loads.
    bool SurvivesSceneLoads() const;

    /// True once destruction was requested.
    bool IsDestroyed() const { return destroyPending_; }
    SceneManager& Scenes() const { return *scenes_; }

    /// Creates and attaches a component; a behaviour gets Awake/OnEnable at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    /// The first live component of type T, or none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }
    /// Every live component of type T, in the order they were added.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) found.push_back(typed);
        return found;
    }
    /// The first T on this object or its nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    /// The first T on this object or below it, depth first.
    template <typename T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    /// All components, including those waiting for destruction.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class SceneManager;
    SceneObject(SceneManager& scenes, std::string name) : scenes_(&scenes), name_(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();

    SceneManager* scenes_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool surviveLoads_ = false;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
};

}  // namespace vora
