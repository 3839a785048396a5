#pragma once
// Owns every scene object, runs the behaviour lifecycle inside the frame loop
// and replaces the scene when a load by name completes.
//
// In a frame: Update phase: pending scene loads, then Start of new behaviours,
// then Update; LateUpdate phase: LateUpdate; EndOfFrame phase (after end-of-frame
// routines): deferred destruction. Behaviours are visited in creation order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/frame_loop.hpp"
#include "engine/runtime/routine_scheduler.hpp"
#include "engine/runtime/scene_load.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

class Behaviour;
class SceneManager;

/// Builds a scene's objects into the manager.
using SceneBuilder = std::function<void(SceneManager&)>;

/// The scene objects of the application and the scenes it can load.
class SceneManager {
public:
    /// Order of the manager's hooks in the Update and LateUpdate phases.
    static constexpr int kUpdateOrder = 0;
    /// Order of deferred destruction in the EndOfFrame phase (after end-of-frame routines).
    static constexpr int kDestroyOrder = 100;

    SceneManager(FrameLoop& loop, RoutineScheduler& routines);
    /// Destroys every object (OnDisable, OnDestroy).
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Registers (or replaces) the builder of the scene `name`.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    /// Name of the scene loaded last; empty before the first load.
    const std::string& ActiveSceneName() const { return activeScene_; }

    /// Loads the scene at the start of the next Update phase, replacing every object that does
    /// not survive scene loads. An unknown name logs an error and fails at once.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    /// Fires with the scene name after each successful load.
    Event<const std::string&>& SceneLoaded() { return sceneLoaded_; }

    /// Creates an active object, under `parent` when given.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys the object and its children at the end of the frame.
    void Destroy(SceneObject& object);
    /// Destroys the component at the end of the frame.
    void Destroy(Component& component);

    /// Destroys every object now, survivors included (shutdown); not during a frame.
    void DestroyAll();

    /// Live objects (not destroyed), in creation order.
    std::vector<SceneObject*> Objects() const;
    /// The first live object with the name, or none.
    SceneObject* FindObject(const std::string& name) const;
    /// Live components of type T, in creation order; inactive objects only when asked.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (!IsFindable(*object, includeInactive)) continue;
            for (T* component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }
    /// The first live component of type T, or none.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!IsFindable(*object, includeInactive)) continue;
            if (T* component = object->GetComponent<T>()) return component;
        }
        return nullptr;
    }

    FrameLoop& Loop() const { return loop_; }
    RoutineScheduler& Routines() const { return routines_; }

private:
    friend class SceneObject;
    friend class Behaviour;

    bool IsFindable(const SceneObject& object, bool includeInactive) const;
    void Attached(Component& component);
    void Refresh(Behaviour& behaviour);
    void UpdatePhase();
    void LateUpdatePhase();
    void EndOfFramePhase();
    void ProcessLoads();
    void ProcessDestroys();
    void Teardown(const std::vector<SceneObject*>& roots);
    void TeardownComponent(Component& component);
    void ForEachLive(const std::function<void(Behaviour&)>& call);

    FrameLoop& loop_;
    RoutineScheduler& routines_;
    std::map<std::string, SceneBuilder> builders_;
    std::string activeScene_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; null while removed during a pass
    std::vector<SceneObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
    int passDepth_ = 0;
    Event<const std::string&> sceneLoaded_;
    Connection updateHook_;
    Connection lateUpdateHook_;
    Connection destroyHook_;
    Connection focusSub_;
    Connection quitSub_;
};

}  // namespace vora
