#pragma once
// Makes scene components of type T from a template, optionally from a pool. The template is a
// builder that makes one new instance under the given parent (this engine has no object
// copies); pooled instances wait as children of the factory's object, oldest first out.
//
//   auto& factory = object.AddComponent<VoraFactory<LevelButton>>(
//       [sprites](SceneObject& at) -> LevelButton& { return BuildLevelButton(at, sprites); }, true, 3);
//   LevelButton& button = factory.GetInstance();
//   factory.ReleaseInstance(button);
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/error.hpp"
#include "engine/runtime/component.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/views/scene_view.hpp"

namespace vora {

/// The framework's factory of scene components of type T.
template <class T>
class VoraFactory : public SceneView {
    static_assert(std::is_base_of_v<Component, T>, "a factory makes scene components");

public:
    /// Builds one new instance under `parent` and returns it.
    using Template = std::function<T&(SceneObject& parent)>;

    VoraFactory() = default;
    explicit VoraFactory(Template instanceTemplate, bool pooled = false, int prewarmCount = 0)
        : instanceTemplate(std::move(instanceTemplate)), pooled(pooled), prewarmCount(prewarmCount) {}

    /// Makes a copy of the authored template.
    Template instanceTemplate;
    bool pooled = false;
    /// Instances made into the pool when the factory is created.
    int prewarmCount = 0;
    /// Whether pooled instances are deactivated while they wait.
    bool deactivateOnRelease = true;
    /// The pool, oldest first.
    std::deque<T*> instances;

    /// The oldest pooled instance (reactivated), or a new one.
    virtual T& GetInstance() {
        if (!pooled || instances.empty()) return CreateInstance();
        T* instance = instances.front();
        instances.pop_front();
        if (deactivateOnRelease) instance->Object().SetActive(true);
        return *instance;
    }
    /// Returns an instance to the pool, or destroys it when the factory does not pool.
    virtual void ReleaseInstance(T& instance) {
        if (!pooled) {
            Scenes().Destroy(instance.Object());
            return;
        }
        if (deactivateOnRelease) instance.Object().SetActive(false);
        instance.Object().SetParent(&Object());
        instances.push_back(&instance);
    }
    /// A new instance from the template under the factory's object.
    virtual T& CreateInstance() {
        if (!instanceTemplate) throw GeneralError("Factory has no template to create instances from.");
        T& instance = instanceTemplate(Object());
        instance.Object().SetParent(&Object());
        return instance;
    }

protected:
    void Awake() override {
        if (pooled)
            for (int i = 0; i < prewarmCount; ++i) ReleaseInstance(CreateInstance());
        SceneView::Awake();
    }
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
