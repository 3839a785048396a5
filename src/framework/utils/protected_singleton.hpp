#pragma once
// A behaviour with one instance that must already be in the scene.
#include <string>

#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/type_name.hpp"

namespace vora {

/// Base of scene behaviours reached through one instance; never creates one.
template <typename T>
class ProtectedSingleton : public Behaviour {
protected:
    ProtectedSingleton() = default;
    ~ProtectedSingleton() override {
        if (stored == this) {
            mInstance = nullptr;
            stored = nullptr;
        }
    }

    /// The stored instance, or the first live T found; logs an error and gives none without one.
    static T* instance() {
        if (mInstance) return mInstance;
        Engine* engine = Engine::Current();
        T* found = engine ? engine->Scenes().FindObjectOfType<T>(true) : nullptr;
        if (!found) {
            Log::Error("Instance of " + ShortTypeName<T>() + " not found!");
            return nullptr;
        }
        instance(found);
        return mInstance;
    }
    /// Replaces the stored instance.
    static void instance(T* value) {
        mInstance = value;
        stored = value;
    }

private:
    static inline T* mInstance = nullptr;
    static inline const ProtectedSingleton* stored = nullptr;
};

}  // namespace vora
