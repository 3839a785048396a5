/*
 * Starts a small context holding the config and level packs modules and checks what they bind. The
 * fixture supplies the store, the resources and a default unlock policy before a test calls Start,
 * and the tests then fetch the model from the injector. One test follows a saved game through to
 * the current level and the unlock signal. The other swaps the policy first and checks that the
 * model obeys the replacement.
 */
#include "progression/packs/level_packs_module.hpp"

#include <gtest/gtest.h>

#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "framework/core/vora_context.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "services/config/config_module.hpp"

namespace vora {
namespace {

class NoInitializer : public IContextInitializer {
public:
    void InitializeContext() override {}
};

class PacksContext : public VoraContext<NoInitializer> {
protected:
    void AddModules() override {
        Add<ConfigModule>();
        Add<LevelPacksModule>();
    }
};

class LevelPacksModuleTest : public testing::RuntimeTest {
protected:
    LevelPacksModuleTest() {
        context.injectionBinder().Bind<PreferencesStore>().ToValue(store);
        context.injectionBinder().Bind<Resources>().ToValue(resources);
        // The game binds the policy as a stand-in until the pack economy binds its own.
        context.injectionBinder().Bind<IPackUnlockPolicy>().To<ProgressionUnlocksEveryPack>().ToSingleton();
    }
    Injector& injector() { return context.injectionBinder(); }

    // Members are destroyed in reverse order, so the context goes before the store and the
    // resources that were bound into it.
    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources;
    PacksContext context;
};

TEST_F(LevelPacksModuleTest, BindsAReadyModelOverTheShippedPacks) {
    // Written before Start and the first Get, so the model meets an existing save: pack 0 has one
    // finished level, index 0 with 3 stars, which makes Level(0, 1) the current one below.
    store.SetString(LevelPacksModel::kSaveKey, R"({"packs":[{"levels":[{"stars":3}]}]})");
    context.Start();
    LevelPacksModel& model = injector().Get<LevelPacksModel>();
    LevelPacksConfig& config = injector().Get<LevelPacksConfig>();
    EXPECT_EQ(model.levelPacksConfig, &config);
    EXPECT_EQ(config.levelPacksFile, "levelpacks/levelpacks.json");
    EXPECT_GT(config.NumPacks(), 1);
    EXPECT_EQ(model.CurrentLevel(), LevelPacksModel::Level(0, 1));
    EXPECT_TRUE(model.unlockPolicy->UnlocksWithProgression(1));

    // The unlock signal is the bound single instance.
    int unlocked = -1;
    Connection listener = injector().Get<LevelPackUnlockedSignal>().AddListener([&](int p) { unlocked = p; });
    model.UnlockPack(2);
    EXPECT_EQ(unlocked, 2);
    EXPECT_TRUE(injector().IsBound<ShowLevelPackSignal>());
    EXPECT_TRUE(injector().IsBound<HideLevelPackSignal>());
    EXPECT_TRUE(injector().IsBound<SetLevelPackInfoRefreshPauseSignal>());
}

TEST_F(LevelPacksModuleTest, AsksTheUnlockPolicyThatReplacesTheDefault) {
    class NeverByProgression : public IPackUnlockPolicy {
    public:
        bool UnlocksWithProgression(int) const override { return false; }
    } policy;
    // The fixture's constructor has already bound this interface, hence Replace rather than Bind.
    // It comes before Start, so the model is given this policy.
    injector().Replace<IPackUnlockPolicy>().ToValue(policy);
    context.Start();
    LevelPacksModel& model = injector().Get<LevelPacksModel>();
    EXPECT_EQ(model.unlockPolicy, &policy);
    // Levels count from 0, so the last one is the level count minus 1. Completing it leaves pack 1
    // locked because the policy answers false.
    const int lastOfPack0 = model.levelPacksConfig->NumLevels(0) - 1;
    model.SetLevelCompleted(0, lastOfPack0, 3);
    EXPECT_FALSE(model.IsPackUnlocked(1));
}

}  // namespace
}  // namespace vora
