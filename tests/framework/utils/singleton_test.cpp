/*
 * Drives two singleton bases against a running engine: Audio's base looks in the scene and creates
 * an object when it finds none, while Panel's base just looks and logs a miss. The tests place
 * components by hand or let the lookup make them, then load scenes to see which instances outlive
 * their scene. SetUp registers the empty Level scene, so that LoadLevel can replace whatever scene
 * is current.
 */
#include "framework/utils/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime_fixture.hpp"
#include "framework/utils/protected_singleton.hpp"

namespace vora::singleton_test {

class Audio : public Singleton<Audio> {};

class Panel : public ProtectedSingleton<Panel> {
public:
    static Panel* Get() { return instance(); }
};

class SingletonTest : public testing::RuntimeTest {
protected:
    void SetUp() override {
        engine.Scenes().RegisterScene("Level", [](SceneManager&) {});
    }
    void LoadLevel() {
        engine.Scenes().LoadSceneAsync("Level");
        Step();
    }
};

TEST_F(SingletonTest, MissingInstanceIsCreatedOnceAndSurvivesSceneLoads) {
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Object().Name(), "vora::singleton_test::Audio");
    EXPECT_TRUE(audio->Object().SurvivesSceneLoads());
    EXPECT_EQ(Audio::Instance(), audio);
    LoadLevel();
    EXPECT_EQ(Audio::Instance(), audio);
    // The second lookup must not have left a spare copy in the new scene.
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<Audio>().size(), 1u);
}

TEST_F(SingletonTest, SceneInstanceIsFoundAndCountsAsMissingOnceDestroyed) {
    engine.Scenes().RegisterScene("WithAudio",
                                  [](SceneManager& s) { s.CreateObject("audio").AddComponent<Audio>(); });
    engine.Scenes().LoadSceneAsync("WithAudio");
    Step();
    Audio* scene = Audio::Instance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Object().Name(), "audio");
    LoadLevel();  // destroyed with its scene
    // scene now points to a destroyed component, so the new instance is told apart by its object's
    // name and not by its address, which could be reused.
    Audio* fresh = Audio::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Object().Name(), "vora::singleton_test::Audio");
}

TEST_F(SingletonTest, TwoInstancesLogAnErrorOnEveryAccess) {
    ScopedLogCapture log;
    Audio& first = engine.Scenes().CreateObject("a").AddComponent<Audio>();
    engine.Scenes().CreateObject("b").AddComponent<Audio>();
    EXPECT_EQ(Audio::Instance(), &first);
    // Repeated on purpose: two lookups must give two log entries, so a stored instance may not
    // skip the duplicate check.
    EXPECT_EQ(Audio::Instance(), &first);
    EXPECT_EQ(log.Count("More than 1 instance of singleton class!"), 2);
}

TEST_F(SingletonTest, NoInstanceIsCreatedWhileQuitting) {
    engine.Loop().RequestQuit();
    EXPECT_TRUE(Audio::IsQuitting());
    EXPECT_EQ(Audio::Instance(), nullptr);
    EXPECT_TRUE(engine.Scenes().Objects().empty());
}

TEST_F(SingletonTest, ProtectedSingletonFindsButNeverCreates) {
    ScopedLogCapture log;
    EXPECT_EQ(Panel::Get(), nullptr);
    EXPECT_TRUE(log.Contains("Instance of Panel not found!"));
    EXPECT_TRUE(engine.Scenes().Objects().empty());

    Panel& panel = engine.Scenes().CreateObject("panel").AddComponent<Panel>();
    EXPECT_EQ(Panel::Get(), &panel);
    LoadLevel();
    // Drops the message logged by the first lookup, which would otherwise satisfy the last check.
    log.Clear();
    EXPECT_EQ(Panel::Get(), nullptr);  // the stored one died with its scene
    EXPECT_TRUE(log.Contains("Instance of Panel not found!"));
}

}  // namespace vora::singleton_test
