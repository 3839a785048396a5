#pragma once
// A behaviour with one instance, found in the scene or created on demand.
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/type_name.hpp"
#include "framework/utils/dont_destroy_on_load.hpp"

namespace vora {

/// Base of behaviours with one shared instance; `T` is the derived behaviour.
template <typename T>
class Singleton : public Behaviour {
public:
    /// The stored instance; otherwise the only live T in the scene; otherwise a new object
    /// named after T that survives scene loads. None while the application quits.
    static T* Instance() {
        if (instance) return instance;
        Engine* engine = Engine::Current();
        if (!engine) return nullptr;
        // Inactive instances count too: ignoring them would make a second instance.
        const std::vector<T*> found = engine->Scenes().FindObjectsOfType<T>(true);
        if (found.size() == 1) {
            Store(found[0]);
            return instance;
        }
        if (found.size() > 1) {
            Log::Error("More than 1 instance of singleton class!");
            return found[0];
        }
        if (IsQuitting()) return nullptr;
        SceneObject& object = engine->Scenes().CreateObject(TypeName<T>());
        T& created = object.template AddComponent<T>();
        Store(&created);
        object.AddComponent<DontDestroyOnLoad>();
        return instance;
    }

    /// True once the application has started quitting (or no engine runs).
    static bool IsQuitting() {
        Engine* engine = Engine::Current();
        return !engine || engine->Loop().IsQuitting();
    }

protected:
    Singleton() = default;
    // A destroyed instance counts as missing; the next access finds or makes another.
    ~Singleton() override {
        if (stored == this) {
            instance = nullptr;
            stored = nullptr;
        }
    }

private:
    static void Store(T* value) {
        instance = value;
        stored = value;
    }
    static inline T* instance = nullptr;
    static inline const Singleton* stored = nullptr;  // the same object, seen as this base
};

}  // namespace vora
