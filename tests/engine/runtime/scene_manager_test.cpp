/*
 * Checks lifecycle callback order, destruction, the object hierarchy, scene loads and type lookups
 * of a scene manager. Probes append their callbacks to a journal shared through the fixture; a
 * test acts, steps frames, and compares what Take returns, which also empties the journal for the
 * next check. Awake and OnEnable run as soon as a component is added to an active object, Start in
 * its first frame, and the teardown of a destroyed object at the end of a frame.
 */
#include "engine/runtime/scene_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "runtime_fixture.hpp"

namespace vora {
namespace {

using Journal = std::vector<std::string>;

/// Writes "<tag>.<callback>" for every lifecycle call; optional actions per callback.
class Probe : public Behaviour {
public:
    // Keeps a bare pointer, so the journal has to outlive the probe.
    Probe(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focused) override {
        journal_->push_back(tag_ + ".Focus" + (focused ? "1" : "0"));
    }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

private:
    void Note(const char* what, std::function<void(Probe&)> action) {
        // Written before the action runs, so entries caused by the action follow it and a throwing
        // action still leaves its entry.
        journal_->push_back(tag_ + "." + what);
        if (action) action(*this);  // a copy: the action may replace itself
    }
    Journal* journal_;
    std::string tag_;
};

class Other : public Behaviour {};

struct Resumed {
    int64_t frame = -1;
    std::optional<FramePhase> phase;
};

// The journal is a member of this class and the engine of its base, so the journal dies first;
// hence the objects are destroyed in TearDown, while it still exists.
class SceneTest : public testing::RuntimeTest {
protected:
    // Probes write to the journal until they are destroyed.
    void TearDown() override { scenes.DestroyAll(); }
    SceneManager& scenes = engine.Scenes();
    Journal journal;
    // The tag is also the object's name, which lets tests look up "menu" or "level" with
    // FindObject.
    Probe& AddProbe(const std::string& tag, SceneObject* parent = nullptr) {
        return scenes.CreateObject(tag, parent).AddComponent<Probe>(&journal, tag);
    }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, LifecycleRunsInOrderAcrossFrames) {
    Probe& a = AddProbe("a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
    a.SetEnabled(false);
    // Disabled for this whole frame, so neither Update nor LateUpdate appears below; enabling
    // again does not repeat Start.
    Step();
    a.SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable"}));
    scenes.Destroy(a.Object());
    EXPECT_EQ(scenes.FindObjectOfType<Probe>(), nullptr);  // gone for lookups at once
    Step();
    // Still part of the frame in which it was destroyed; torn down at its end.
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(scenes.Objects().empty());
}

TEST_F(SceneTest, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
    Probe& a = AddProbe("a");
    a.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        AddProbe("b");
    };
    Take();
    Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Step();
    // Start of b precedes the updates of both objects, a's included.
    EXPECT_EQ(Take(), (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, DestroyedDuringUpdateIsTornDownAtTheEndOfTheFrameWithItsChildren) {
    Probe& parent = AddProbe("p");
    AddProbe("c", &parent.Object());
    // Created last and so updated last: p and c have had their Update by the time it destroys
    // them.
    Probe& killer = AddProbe("k");
    Step();
    Take();
    killer.onUpdate = [&](Probe& self) {
        scenes.Destroy(parent.Object());
        self.onUpdate = nullptr;
    };
    Step();
    // LateUpdate still reaches the destroyed pair; then both are disabled before either gets
    // OnDestroy, the parent first in each round.
    EXPECT_EQ(Take(), (Journal{"p.Update", "c.Update", "k.Update", "p.LateUpdate", "c.LateUpdate",
                               "k.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(scenes.Objects().size(), 1u);
}

TEST_F(SceneTest, ComponentDestroyedAloneLeavesItsObject) {
    Probe& a = AddProbe("a");
    Other& other = a.Object().AddComponent<Other>();
    scenes.Destroy(a);
    scenes.Destroy(a);  // a second request is ignored
    Step();
    // Destroyed before its first frame, the probe gets neither Start nor Update, unlike one that
    // has already started.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    ASSERT_EQ(scenes.Objects().size(), 1u);
    EXPECT_EQ(scenes.Objects()[0]->GetComponent<Other>(), &other);
    EXPECT_EQ(scenes.Objects()[0]->Components().size(), 1u);
}

TEST_F(SceneTest, InactiveHierarchyDefersAwakeAndStopsRoutines) {
    SceneObject& root = scenes.CreateObject("root");
    root.SetActive(false);
    // The child is active itself, but its inactive parent holds back Awake and OnEnable.
    Probe& child = AddProbe("c", &root);
    EXPECT_TRUE(Take().empty());
    {
        ScopedLogCapture log;
        EXPECT_FALSE(child.StartRoutine([]() -> Routine { co_return; }()));
        EXPECT_TRUE(log.Contains("couldn't be started"));
    }
    root.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c.Awake", "c.OnEnable"}));

    int resumes = 0;
    child.StartRoutine([](int& n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    }(resumes));
    Step();
    EXPECT_EQ(resumes, 1);
    child.SetEnabled(false);  // a disabled behaviour keeps its routines
    Step();
    EXPECT_EQ(resumes, 2);
    root.SetActive(false);  // an inactive object does not
    EXPECT_EQ(child.RoutineCount(), 0u);
    // Activating again does not bring the dropped routine back, so the count stays at 2.
    root.SetActive(true);
    Step();
    EXPECT_EQ(resumes, 2);
}

TEST_F(SceneTest, RoutinesDieWithTheirBehaviour) {
    Probe& a = AddProbe("a");
    int destroyed = 0;
    struct Tracker {
        int* n;
        ~Tracker() { ++*n; }
    };
    a.StartRoutine([](int& n) -> Routine {
        Tracker t{&n};
        // Far longer than the one 0.25 s step below, so the routine is still suspended when its
        // owner is torn down.
        for (;;) co_await WaitForSeconds(10);
    }(destroyed));
    scenes.Destroy(a.Object());
    Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine.Routines().RoutineCount(), 0u);
}

// An object's own child and the object itself are both refused as its parent; a null parent makes
// an object its own root.
TEST_F(SceneTest, HierarchyRefusesCycles) {
    SceneObject& a = scenes.CreateObject("a");
    SceneObject& b = scenes.CreateObject("b", &a);
    EXPECT_THROW(a.SetParent(&b), ArgumentError);
    EXPECT_THROW(a.SetParent(&a), ArgumentError);
    b.SetParent(nullptr);
    EXPECT_TRUE(a.Children().empty());
    EXPECT_EQ(&b.Root(), &b);
}

class SceneLoadTest : public SceneTest {
protected:
    void SetUp() override {
        // Registering only stores the builder; its probe is created when the scene loads.
        scenes.RegisterScene("Menu", [this](SceneManager&) { AddProbe("menu"); });
        scenes.RegisterScene("Gameplay", [this](SceneManager&) { AddProbe("level"); });
    }
};

TEST_F(SceneLoadTest, LoadCompletesOnALaterFrameAndKeepsSurvivors) {
    auto first = scenes.LoadSceneAsync("Menu");
    EXPECT_FALSE(first->IsDone());
    Step();
    EXPECT_TRUE(first->Succeeded());
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    Probe& keeper = AddProbe("keeper");
    // The mark covers children as well: keptChild is not marked itself and still survives the load
    // below.
    keeper.Object().MarkSurviveSceneLoads();
    SceneObject& keptChild = scenes.CreateObject("keptChild", &keeper.Object());
    // Lets keeper go through Start now, so that the journal of the load frame shows no Start for
    // it.
    Step();
    Take();

    std::vector<std::string> loaded;
    Connection sub = scenes.SceneLoaded().AddListener([&](const std::string& n) { loaded.push_back(n); });
    Resumed resumed;
    // The routine runs up to the co_await at once, so the load is requested here but carried out
    // in the next frame. The routine continues in that same frame, in its Routines phase.
    keeper.StartRoutine([](SceneManager& s, Engine& e, Resumed& out) -> Routine {
        co_await *s.LoadSceneAsync("Gameplay");
        out = {e.Loop().Time().frameCount, e.Loop().CurrentPhase()};
    }(scenes, engine, resumed));
    EXPECT_NE(scenes.FindObject("menu"), nullptr);  // nothing replaced yet
    Step();
    // The old scene is torn down before the new one is built, and both happen early enough for
    // level to get Start and Update in the same frame. The surviving keeper updates before it.
    EXPECT_EQ(Take(),
              (Journal{"menu.OnDisable", "menu.OnDestroy", "level.Awake", "level.OnEnable", "level.Start",
                       "keeper.Update", "level.Update", "keeper.LateUpdate", "level.LateUpdate"}));
    EXPECT_EQ(scenes.FindObject("menu"), nullptr);
    EXPECT_NE(scenes.FindObject("level"), nullptr);
    EXPECT_EQ(scenes.FindObject("keptChild"), &keptChild);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Gameplay"}));
    EXPECT_EQ(resumed.frame, Frame());
    EXPECT_EQ(resumed.phase, FramePhase::Routines);
}

TEST_F(SceneLoadTest, UnknownOrFailingScenesReportFailure) {
    ScopedLogCapture log;
    auto unknown = scenes.LoadSceneAsync("Nowhere");
    // An unknown name fails right away; a builder that throws fails in the frame that builds the
    // scene.
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_FALSE(unknown->Succeeded());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));

    scenes.RegisterScene("Broken", [](SceneManager&) { throw GeneralError("no tiles"); });
    auto broken = scenes.LoadSceneAsync("Broken");
    bool completed = false;
    Connection sub = broken->Completed().AddListener([&](const SceneLoad& l) { completed = !l.Succeeded(); });
    Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("Scene 'Broken' failed to build: no tiles"));
}

TEST_F(SceneTest, FindsLiveObjectsByTypeInCreationOrder) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& hidden = AddProbe("hidden");
    hidden.Object().SetActive(false);
    Other& other = b.Object().AddComponent<Other>();
    // Inactive objects are left out unless the argument is true.
    EXPECT_EQ(scenes.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&a, &b}));
    EXPECT_EQ(scenes.FindObjectsOfType<Probe>(true), (std::vector<Probe*>{&a, &b, &hidden}));
    // The base type matches derived ones: a, b and other, without the inactive probe.
    EXPECT_EQ(scenes.FindObjectsOfType<Behaviour>().size(), 3u);
    EXPECT_EQ(scenes.FindObjectOfType<Other>(), &other);
    // The search begins at the object itself, not at its parent.
    EXPECT_EQ(b.Object().GetComponentInParent<Other>(), &other);
    scenes.Destroy(a.Object());
    EXPECT_EQ(scenes.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&b}));
}

TEST_F(SceneTest, FocusAndQuitReachActiveBehaviours) {
    AddProbe("a");
    Probe& off = AddProbe("off");
    off.SetEnabled(false);
    Take();
    engine.Loop().SetFocus(false);
    engine.Loop().SetFocus(true);
    engine.Loop().RequestQuit();
    // No Step is needed: outside a frame, focus changes and the quit reach behaviours during the
    // call. The disabled probe hears none of them.
    EXPECT_EQ(Take(), (Journal{"a.Focus0", "a.Focus1", "a.Quit"}));
}

TEST_F(SceneTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    Probe& bad = AddProbe("bad");
    AddProbe("good");
    bad.onUpdate = [](Probe&) { throw GeneralError("broken update"); };
    Take();
    Step();
    EXPECT_TRUE(log.Contains("Update of vora::(anonymous namespace)::Probe on 'bad' threw: broken update"));
    // The exception costs bad the rest of its own Update; good still updates and bad still gets
    // LateUpdate.
    EXPECT_EQ(Take(), (Journal{"bad.Start", "good.Start", "bad.Update", "good.Update", "bad.LateUpdate",
                               "good.LateUpdate"}));
}

TEST_F(SceneTest, EngineShutdownDestroysEverythingIncludingSurvivors) {
    Probe& a = AddProbe("a");
    a.Object().MarkSurviveSceneLoads();
    Take();
    // Tears down at once, without a frame, and pays no regard to the survive mark.
    scenes.DestroyAll();
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(scenes.Objects().empty());
}

}  // namespace
}  // namespace vora
