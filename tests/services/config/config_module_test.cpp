/*
 * Starts a whole context with the config module and a later feature module, and checks what the
 * feature receives. The feature registers its config classes while bindings are mapped, so the
 * config module can load and bind them before the feature initialises. Resources, settings, store
 * and dependency check are bound before Start, where the remote service is chosen. A last test
 * follows a value from a loopback server through model updates to the injected config.
 */
#include "services/config/config_module.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/loopback_server.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/platform/temp_dir.hpp"
#include "framework/core/vora_context.hpp"
#include "services/config/config_model.hpp"
#include "services/config/null_remote_config_service.hpp"
#include "services/config/remote_config_dependency_check.hpp"
#include "services/config/remote_config_service.hpp"
#include "services/config/remote_config_settings.hpp"
#include "services/config/test_configs.hpp"

namespace vora {
namespace {

using testing::ColorsTestConfig;
using testing::SpinTestConfig;

/// A model of a later feature: receives its config by injection.
class SpinFeatureModel {
public:
    // Points to the same object the model holds, so a remote change shows here without a new
    // injection.
    SpinTestConfig* config = nullptr;
    VORA_INJECT(config)
};

/// A later feature's module: registers its config classes, initialises a model that uses one.
class TestFeatureModule : public ContextModule {
public:
    // Stays null until Initialize has run.
    SpinFeatureModel* model = nullptr;
    // -1 tells a module that was not initialised from one initialised before any signal, which
    // would leave 0.
    int signalsAtInitialize = -1;
    int signals = 0;
    Connection changed;

    // Both steps belong here rather than in Initialize: by then the configs have been loaded and
    // the first signal raised, so the classes would be registered too late and the signal missed.
    void MapBindings() override {
        testing::RegisterTestConfigs(GetInstance<ConfigRegistry>());
        injectionBinder->Bind<SpinFeatureModel>().ToSingleton();
        changed = GetInstance<ConfigChangedSignal>().AddListener([this] { ++signals; });
    }
    // The feature model is first asked for here, once its config has been bound and can be
    // injected.
    void Initialize() override {
        model = &GetInstance<SpinFeatureModel>();
        signalsAtInitialize = signals;
    }
};

class NoInitializer : public IContextInitializer {
public:
    void InitializeContext() override {}
};

class TestContext : public VoraContext<NoInitializer> {
protected:
    // The order matters, as the feature relies on the config module having initialised before it.
    void AddModules() override {
        Add<ConfigModule>();
        feature = &Add<TestFeatureModule>();
    }

public:
    TestFeatureModule* feature = nullptr;
};

// Gives a preset answer, so a test decides whether the dependencies count as usable.
class FixedCheck : public RemoteConfigDependencyCheck {
public:
    explicit FixedCheck(bool usable) : usable_(usable) {}
    bool Check() override { return usable_; }

private:
    bool usable_;
};

class ConfigModuleTest : public ::testing::Test {
protected:
    ConfigModuleTest() : resources(dir.Path()) {
        testing::WriteFile(dir / "config/SpinTestConfig.json", R"({"isRemote": true, "price": 80})");
        context.injectionBinder().Bind<Resources>().ToValue(resources);
    }
    Injector& injector() { return context.injectionBinder(); }

    // Comes before resources, which is built from its path.
    testing::TempDir dir;
    Resources resources;
    // Outlives the context, so its connections are closed before the server stops.
    testing::LoopbackServer server;
    TestContext context;
};

TEST_F(ConfigModuleTest, BindsEveryConfigUnderItsClassForLaterFeatures) {
    context.Start();
    ConfigModel& model = injector().Get<ConfigModel>();
    SpinTestConfig* spin = model.GetConfig<SpinTestConfig>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->price, 80);
    EXPECT_EQ(&injector().Get<SpinTestConfig>(), spin);
    EXPECT_EQ(&injector().Get<ColorsTestConfig>(), model.GetConfig<ColorsTestConfig>());
    ASSERT_NE(context.feature->model, nullptr);
    EXPECT_EQ(context.feature->model->config, spin);
    // The configs were loaded and signalled before the later module initialised.
    EXPECT_EQ(context.feature->signalsAtInitialize, 1);
}

TEST_F(ConfigModuleTest, ChoosesTheNullServiceUnlessAUsableEndpointIsSet) {
    // Nothing listens at the loopback address, so the real service's first fetch fails offline.
    const std::string unused = "https://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/values";
    struct Case {
        std::string endpoint;
        std::optional<bool> dependenciesUsable;
        bool real;
    };
    // An unset dependenciesUsable means that no check is bound at all, which still allows the real
    // service. The last endpoint is refused because it is plain http to a host other than
    // loopback.
    const Case cases[] = {
        {"", std::nullopt, false},
        {unused, std::nullopt, true},
        {unused, true, true},
        {unused, false, false},
        {"http://config.example.org/values", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint);
        TestContext each;
        RemoteConfigSettings settings;
        settings.endpoint = c.endpoint;
        each.injectionBinder().Bind<RemoteConfigSettings>().ToValue(settings);
        each.injectionBinder().Bind<Resources>().ToValue(resources);
        PreferencesStore store = PreferencesStore::InMemory();
        each.injectionBinder().Bind<PreferencesStore>().ToValue(store);
        FixedCheck check(c.dependenciesUsable.value_or(true));
        // With no check bound, the true given to FixedCheck above is only a filler and has no
        // effect.
        if (c.dependenciesUsable) each.injectionBinder().Bind<RemoteConfigDependencyCheck>().ToValue(check);
        each.Start();
        IRemoteConfigService& service = each.injectionBinder().Get<IRemoteConfigService>();
        EXPECT_EQ(dynamic_cast<RemoteConfigService*>(&service) != nullptr, c.real);
        EXPECT_EQ(dynamic_cast<NullRemoteConfigService*>(&service) != nullptr, !c.real);
    }
}

TEST_F(ConfigModuleTest, RemoteValuesFromTheEndpointReachInjectedConfigs) {
    // The value is JSON text inside a JSON string, hence the escaped quotes: the endpoint maps
    // keys to strings, and the config parses its own string later.
    server.Http().Get("/values", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"SpinTestConfig": "{\"price\": 7}"})", "application/json");
    });
    server.Start();
    RemoteConfigSettings settings;
    settings.endpoint = server.Url("/values");
    settings.developmentBuild = true;
    PreferencesStore store = PreferencesStore::InMemory();
    injector().Bind<RemoteConfigSettings>().ToValue(settings);
    injector().Bind<PreferencesStore>().ToValue(store);
    context.Start();
    ConfigModel& model = injector().Get<ConfigModel>();
    SpinFeatureModel& feature = *context.feature->model;

    ScopedLogCapture log;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The first signal came from loading at Start, and the second follows the fetched values. The
    // request runs in real time, so the loop waits for it, at most 10 seconds. Updates of 0
    // seconds pass no game time and so bring no further fetch due.
    while (context.feature->signals < 2 && std::chrono::steady_clock::now() < deadline) {
        model.Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(context.feature->signals, 2);
    EXPECT_EQ(feature.config->price, 7);
    EXPECT_TRUE(log.Contains("[Config] Remote configs fetched."));
    // The answer is stored rewritten in compact form, without the space after the outer colon. The
    // inner text is a plain string and keeps its space.
    EXPECT_EQ(store.GetString(RemoteConfigClient::kValuesKey), R"({"SpinTestConfig":"{\"price\": 7}"})");
}

}  // namespace
}  // namespace vora
