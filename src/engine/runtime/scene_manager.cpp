/*
 * Runs scene objects and their behaviours from hooks in the frame loop. The Update hook first
 * handles queued scene loads, then sends Start and Update; later hooks send LateUpdate and carry
 * out queued destruction. Destroy and LoadSceneAsync only queue work, while Refresh sends Awake,
 * OnEnable and OnDisable at once by comparing a behaviour's flags with its wanted state. Teardown
 * and TeardownComponent do the actual removal for both scene loads and destroy requests. Because
 * callbacks can re-enter the manager, flags are set before calls, and `passDepth_` tells removal
 * whether the behaviour list is being walked.
 */
#include "engine/runtime/scene_manager.hpp"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/type_name.hpp"

namespace vora {

namespace {

// A failing callback of one behaviour must not stop the frame for all others.
template <typename F>
void Guarded(Behaviour& behaviour, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Runtime] ") + callback + " of " + DemangledName(typeid(behaviour)) +
                   " on '" + behaviour.Object().Name() + "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[Runtime] ") + callback + " of " + DemangledName(typeid(behaviour)) +
                   " on '" + behaviour.Object().Name() + "' threw an unknown exception.");
    }
}

}  // namespace

// Members are initialised in declaration order and the connections come last in the class, so the
// containers the callbacks use exist before the first hook is registered.
SceneManager::SceneManager(FrameLoop& loop, RoutineScheduler& routines)
    : loop_(loop),
      routines_(routines),
      updateHook_(loop.AddHook(
          FramePhase::Update, [this] { UpdatePhase(); }, kUpdateOrder)),
      lateUpdateHook_(loop.AddHook(
          FramePhase::LateUpdate, [this] { LateUpdatePhase(); }, kUpdateOrder)),
      destroyHook_(loop.AddHook(
          FramePhase::EndOfFrame, [this] { EndOfFramePhase(); }, kDestroyOrder)),
      focusSub_(loop.FocusChanged().AddListener([this](bool focused) {
          // Needs only `live_`, not `started_`, so a behaviour can hear a focus change before its
          // Start has run.
          ForEachLive([focused](Behaviour& b) {
              Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
          });
      })),
      quitSub_(loop.Quitting().AddListener([this] {
          ForEachLive([](Behaviour& b) { Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
      })) {}

SceneManager::~SceneManager() {
    DestroyAll();
}

void SceneManager::DestroyAll() {
    // OnDestroy may create objects again; a few rounds settle every sane scene.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Teardown changes `objects_`, so it gets a copy of the pointers. Children listed beside
        // their parents do no harm, since objects already marked are skipped.
        std::vector<SceneObject*> all;
        for (const auto& o : objects_) all.push_back(o.get());
        Teardown(all);
    }
    pendingObjects_.clear();
    pendingComponents_.clear();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.count(name) != 0;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    if (!HasScene(name)) {
        Log::Error("[Runtime] Scene '" + name + "' couldn't be loaded because it has not been registered.");
        // The load is completed before the caller receives it, so Completed has already been
        // dispatched; check IsDone on the returned load.
        load->Complete(false);
        return load;
    }
    pendingLoads_.push_back(load);
    return load;
}

SceneObject& SceneManager::CreateObject(std::string name, SceneObject* parent) {
    // SceneObject's constructor is private to its friends, which rules out make_unique. The
    // returned reference stays valid when the vector grows, because only the owning pointers move.
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    if (parent) object.SetParent(parent);
    return object;
}

// Only marks and queues; the object keeps existing until the queue is processed. The flag makes a
// second request a no-op, so the object is queued once.
void SceneManager::Destroy(SceneObject& object) {
    if (object.destroyPending_ || object.tearingDown_) return;
    object.destroyPending_ = true;
    pendingObjects_.push_back(&object);
}

void SceneManager::Destroy(Component& component) {
    if (component.destroyPending_ || component.tearingDown_) return;
    component.destroyPending_ = true;
    pendingComponents_.push_back(&component);
}

std::vector<SceneObject*> SceneManager::Objects() const {
    std::vector<SceneObject*> live;
    for (const auto& o : objects_)
        if (IsFindable(*o, true)) live.push_back(o.get());
    return live;
}

SceneObject* SceneManager::FindObject(const std::string& name) const {
    for (const auto& o : objects_)
        if (IsFindable(*o, true) && o->Name() == name) return o.get();
    return nullptr;
}

bool SceneManager::IsFindable(const SceneObject& object, bool includeInactive) const {
    if (object.destroyPending_ || object.tearingDown_) return false;
    // Destroy marks only the object it is given, so a child of a doomed parent has no mark of its
    // own yet and is hidden by this walk up the ancestors.
    for (const SceneObject* p = object.parent_; p; p = p->parent_)
        if (p->destroyPending_) return false;
    return includeInactive || object.ActiveInHierarchy();
}

void SceneManager::Attached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviours_.push_back(behaviour);
    Refresh(*behaviour);
}

void SceneManager::Refresh(Behaviour& b) {
    SceneObject& object = b.Object();
    if (b.tearingDown_ || object.tearingDown_) return;
    // `enabled_` is not consulted here: a disabled behaviour on an active object still gets Awake,
    // just no OnEnable. Setting `awoken_` first keeps a nested refresh from calling Awake twice.
    if (!b.awoken_ && object.ActiveInHierarchy()) {
        b.awoken_ = true;
        Guarded(b, "Awake", [&] { b.Awake(); });
    }
    // Awake or a nested refresh may have changed the state; decide on the current one.
    if (b.tearingDown_ || object.tearingDown_) return;
    // Read again after Awake. If Awake deactivates its own object, `active` is false here and
    // OnEnable is not sent.
    const bool active = object.ActiveInHierarchy();
    const bool wanted = b.enabled_ && active && b.awoken_;
    if (wanted && !b.live_) {
        // Set before the callback so that a nested refresh sees the new state and does not send
        // OnEnable again.
        b.live_ = true;
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
    } else if (!wanted && b.live_) {
        b.live_ = false;
        Guarded(b, "OnDisable", [&] { b.OnDisable(); });
    }
    // Routines stop when the object is inactive in the hierarchy; disabling just the behaviour
    // leaves them running. The state is read afresh because the callbacks above may have changed
    // it.
    if (!object.ActiveInHierarchy() && b.runner_) b.runner_->StopAll();
}

void SceneManager::ForEachLive(const std::function<void(Behaviour&)>& call) {
    ++passDepth_;
    // The fixed count and index access tolerate changes made by callbacks. With three behaviours,
    // removing the second nulls slot 1 and leaves the third at slot 2, so it is not skipped; one
    // added at slot 3 is not visited in this pass.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->live_ && !b->tearingDown_) call(*b);
    }
    --passDepth_;
}

void SceneManager::UpdatePhase() {
    // Runs before the count is taken, so behaviours of a newly built scene get Start and Update in
    // this same frame.
    ProcessLoads();
    ++passDepth_;
    // Behaviours added during this phase start on the next frame.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->live_ || b->destroyPending_ || b->Object().destroyPending_) continue;
        // Set before the call, so a Start that throws is not retried and Update follows as usual.
        b->started_ = true;
        Guarded(*b, "Start", [&] { b->Start(); });
    }
    // A separate loop, so the Starts of this frame all come before its first Update.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->live_) Guarded(*b, "Update", [&] { b->Update(); });
    }
    --passDepth_;
}

void SceneManager::LateUpdatePhase() {
    ++passDepth_;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Behaviours added during Update have not started yet and are left out until a later
        // frame.
        if (b && b->started_ && b->live_) Guarded(*b, "LateUpdate", [&] { b->LateUpdate(); });
    }
    --passDepth_;
}

void SceneManager::EndOfFramePhase() {
    ProcessDestroys();
}

void SceneManager::ProcessLoads() {
    // Loads requested while building wait for the next frame.
    auto loads = std::exchange(pendingLoads_, {});
    // Loads queued together run in order. With A then B, A is built and completed, then its
    // non-surviving roots are torn down for B.
    for (const auto& load : loads) {
        std::vector<SceneObject*> roots;
        for (const auto& o : objects_)
            if (!o->parent_ && !o->surviveLoads_) roots.push_back(o.get());
        Teardown(roots);
        // Set before the builder runs, so the builder already sees the new name.
        activeScene_ = load->SceneName();
        bool built = false;
        auto it = builders_.find(load->SceneName());
        if (it != builders_.end()) {
            try {
                it->second(*this);
                built = true;
            } catch (const std::exception& e) {
                Log::Error("[Runtime] Scene '" + load->SceneName() + "' failed to build: " + e.what());
            }
        }
        load->Complete(built);
        if (built) sceneLoaded_.Dispatch(load->SceneName());
    }
}

void SceneManager::ProcessDestroys() {
    // Callbacks may request more destruction; those requests land in the emptied lists and are
    // handled by another round.
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        auto components = std::exchange(pendingComponents_, {});
        // Components of a doomed object are left to Teardown, which handles them with their
        // object.
        for (Component* c : components)
            if (!c->object_->destroyPending_ && !c->object_->tearingDown_) TeardownComponent(*c);
        auto objects = std::exchange(pendingObjects_, {});
        Teardown(objects);
    }
}

void SceneManager::TeardownComponent(Component& component) {
    component.tearingDown_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->live_) {
            b->live_ = false;
            Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        // Destroys the behaviour's routines after its last callback but while the behaviour itself
        // still exists.
        b->runner_.reset();
        if (passDepth_ > 0)
            std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        else
            std::erase(behaviours_, b);
    }
    std::erase(pendingComponents_, &component);
    auto& list = component.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Ownership leaves the list first, so the component's destructor runs once the list no
        // longer holds it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void SceneManager::Teardown(const std::vector<SceneObject*>& roots) {
    if (roots.empty()) return;
    // Mark whole subtrees first so that no callback below re-enables or finds them.
    std::vector<SceneObject*> order;
    // Pushing in reverse makes the stack yield parents before children, in sibling order: roots A
    // and B, with C and D under A, give A, C, D, B.
    std::vector<SceneObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->tearingDown_) continue;
        o->tearingDown_ = true;
        o->destroyPending_ = true;
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // OnDisable goes through the whole set before the first OnDestroy. The size is read on each
    // step because a callback may add components.
    for (SceneObject* o : order)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get()); b && b->live_) {
                b->live_ = false;
                Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
            }
    for (SceneObject* o : order)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->tearingDown_ = true;
            c->destroyPending_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
                b->runner_.reset();
            }
        }

    // Callbacks may have parented new objects below doomed ones; every object
    // below a doomed one goes with it.
    bool grew = true;
    // A child can stand before its parent in `objects_`, so one pass may not reach it. If G
    // precedes its parent H and H sits below a doomed object, pass one marks H, pass two marks G
    // and pass three ends the loop.
    while (grew) {
        grew = false;
        for (const auto& o : objects_)
            if (!o->tearingDown_ && o->parent_ && o->parent_->tearingDown_) {
                o->tearingDown_ = o->destroyPending_ = true;
                for (auto& c : o->components_) c->tearingDown_ = c->destroyPending_ = true;
                grew = true;
            }
    }

    std::unordered_set<const Component*> doomedComponents;
    for (const auto& o : objects_) {
        if (!o->tearingDown_) continue;
        for (const auto& c : o->components_) doomedComponents.insert(c.get());
        // Only a surviving parent needs its child list corrected; doomed parents go away together
        // with theirs.
        if (o->parent_ && !o->parent_->tearingDown_) std::erase(o->parent_->children_, o.get());
    }
    auto doomedBehaviour = [&](Behaviour* b) { return b && doomedComponents.count(b) != 0; };
    if (passDepth_ > 0)
        std::replace_if(behaviours_.begin(), behaviours_.end(), doomedBehaviour, nullptr);
    else
        std::erase_if(behaviours_, doomedBehaviour);
    // Both queues hold raw pointers, so entries for doomed objects and components must go before
    // the memory is freed.
    std::erase_if(pendingComponents_, [&](Component* c) { return doomedComponents.count(c) != 0; });
    std::erase_if(pendingObjects_, [](SceneObject* o) { return o->tearingDown_; });

    // Doomed objects are moved out and the empty slots erased before anything is deleted, so
    // destructors run while `objects_` holds only the remaining objects.
    std::vector<std::unique_ptr<SceneObject>> dead;
    for (auto& o : objects_)
        if (o->tearingDown_) dead.push_back(std::move(o));
    std::erase(objects_, nullptr);
    dead.clear();
}

}  // namespace vora
