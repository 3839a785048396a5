#include "services/config/config_model.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/temp_dir.hpp"
#include "services/config/test_configs.hpp"

namespace vora {
namespace {

using testing::ColorsTestConfig;
using testing::FakeRemoteConfigService;
using testing::NotesTestConfig;
using testing::SpinTestConfig;

// Left out of the fixture's registry, so the model has no entry for it, not even a placeholder.
class UnregisteredTestConfig : public AbstractConfig {
public:
    int value = 0;
    VORA_CONFIG(UnregisteredTestConfig, value)
};

class ConfigModelTest : public ::testing::Test {
protected:
    ConfigModelTest() {
        // The service is bound as a value so that a test can script the very object the model
        // talks to. The others are singletons, so what a test gets from the injector is what the
        // model uses.
        injector.Bind<IRemoteConfigService>().ToValue(service);
        injector.Bind<ConfigChangedSignal>().ToSingleton();
        injector.Bind<ConfigRegistry>().ToSingleton();
        injector.Bind<ConfigModel>().ToSingleton();
        testing::RegisterTestConfigs(injector.Get<ConfigRegistry>());
        signalSeen = injector.Get<ConfigChangedSignal>().AddListener([this] { ++signals; });
    }

    void WriteAsset(const std::string& name, const std::string& text) {
        testing::WriteFile(dir / ("config/" + name + ".json"), text);
    }
    // Assets have to be written before this call, since Init is what loads them.
    ConfigModel& Init() {
        ConfigModel& model = injector.Get<ConfigModel>();
        model.SetResources(Resources(dir.Path()));
        model.Init();
        return model;
    }
    /// Writes three remote-ready assets: Spin and Colors remote (Colors under its own key), Notes not.
    void WriteStandardAssets() {
        WriteAsset("SpinTestConfig", R"({"isRemote": true, "price": 80})");
        WriteAsset("ColorsTestConfig", R"({"isRemote": true, "configID": "colors_v2", "accent": "#123456"})");
        WriteAsset("NotesTestConfig", R"({"count": 4})");
    }

    testing::TempDir dir;
    FakeRemoteConfigService service;
    Injector injector;
    int signals = 0;
    // Declared after the injector, so it is destroyed before the signal that the injector owns.
    Connection signalSeen;
};

TEST_F(ConfigModelTest, LoadsOneAssetPerClassAndStandsInForMissingOnes) {
    // Covers three cases at once: a normal asset, no file for Colors, and a Notes asset that calls
    // itself a placeholder.
    WriteAsset("SpinTestConfig", R"({"price": 80, "slots": [{"name": "gem", "weight": 3}]})");
    WriteAsset("NotesTestConfig", R"({"isPlaceholder": true, "count": 4})");
    ScopedLogCapture log;
    ConfigModel& model = Init();

    SpinTestConfig* spin = model.GetConfig<SpinTestConfig>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->price, 80);
    ASSERT_EQ(spin->slots.size(), 1u);
    EXPECT_EQ(spin->slots[0].name, "gem");
    // The asset does not mention the title, so the default of the class stays.
    EXPECT_EQ(spin->title, "Spin");
    EXPECT_FALSE(spin->IsPlaceholder());

    ColorsTestConfig* colors = model.GetConfig<ColorsTestConfig>();
    ASSERT_NE(colors, nullptr);
    EXPECT_TRUE(colors->IsPlaceholder());
    EXPECT_EQ(colors->accent, "#ffffff");
    // Without a configID in an asset, the class name serves as the id.
    EXPECT_EQ(colors->ConfigID(), "ColorsTestConfig");
    EXPECT_TRUE(log.Contains("[Config] No config asset config/ColorsTestConfig.json"));

    NotesTestConfig* notes = model.GetConfig<NotesTestConfig>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->IsPlaceholder());
    // The placeholder mark does not stop loading: the count comes from the file, not from the
    // default of 3.
    EXPECT_EQ(notes->count, 4);

    const std::vector<AbstractConfig*> all = model.GetAllConfigs();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], spin);
    EXPECT_EQ(all[1], colors);
    EXPECT_EQ(all[2], notes);
}

TEST_F(ConfigModelTest, UnreadableAssetsLogTheFileAndFallBackToDefaults) {
    struct Case {
        const char* text;
        const char* log;
    };
    // The cases are JSON that breaks off, a member of the wrong type, and valid JSON that is no
    // object. The first fails in reading, the other two in fitting, and the log tells them apart.
    const Case cases[] = {
        {"{\"count\": ", "[Config] Config asset config/NotesTestConfig.json could not be read"},
        {R"({"count": "many"})",
         "[Config] Config asset config/NotesTestConfig.json does not fit NotesTestConfig"},
        {"[4]", "[Config] Config asset config/NotesTestConfig.json does not fit NotesTestConfig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAsset("NotesTestConfig", c.text);
        // Each case needs a fresh model. The injector would hand out the same singleton every
        // time, so this one is wired by hand.
        ConfigModel model;
        model.remoteConfigService = &service;
        model.configChanged = &injector.Get<ConfigChangedSignal>();
        model.configRegistry = &injector.Get<ConfigRegistry>();
        model.SetResources(Resources(dir.Path()));
        ScopedLogCapture log;
        model.Init();
        EXPECT_TRUE(log.Contains(c.log));
        NotesTestConfig* notes = model.GetConfig<NotesTestConfig>();
        ASSERT_NE(notes, nullptr);
        EXPECT_TRUE(notes->IsPlaceholder());
        EXPECT_EQ(notes->count, 3);
    }
}

TEST_F(ConfigModelTest, GetConfigOfAnUnloadedClassLogsAndGivesNone) {
    ConfigModel& model = Init();
    ScopedLogCapture log;
    // A class that was not registered gives null, whereas a registered class without a file gets a
    // placeholder. Callers must be ready for the null.
    EXPECT_EQ(model.GetConfig<UnregisteredTestConfig>(), nullptr);
    EXPECT_TRUE(log.Contains("Config of type: UnregisteredTestConfig not found."));
}

TEST_F(ConfigModelTest, InitAppliesRemoteValuesToRemoteAssetsByConfigIdThenSignals) {
    WriteStandardAssets();
    // Two of these must have no effect: the Colors asset goes by colors_v2, so the entry under its
    // class name is not its own, and the Notes asset is not marked remote.
    service.values = {
        {"SpinTestConfig", R"({"price": 5})"},
        {"colors_v2", R"({"accent": "#000000"})"},
        {"ColorsTestConfig", R"({"accent": "#bad"})"},
        {"NotesTestConfig", R"({"count": 9})"},
    };
    ConfigModel* model = &injector.Get<ConfigModel>();
    int pricesAtSignal = 0;
    // Reads the price at the moment of the signal: 5 means the remote values were already in
    // place, while 80 would mean that the signal came too early.
    Connection check = injector.Get<ConfigChangedSignal>().AddListener(
        [&] { pricesAtSignal = model->GetConfig<SpinTestConfig>()->price; });
    Init();

    EXPECT_EQ(service.initCalls, 1);
    EXPECT_EQ(model->GetConfig<SpinTestConfig>()->price, 5);
    EXPECT_EQ(model->GetConfig<ColorsTestConfig>()->accent, "#000000");
    EXPECT_EQ(model->GetConfig<NotesTestConfig>()->count, 4);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(pricesAtSignal, 5);
}

// The service checks fetched values with the model before it keeps them: a value is tried on
// a copy of the remote asset it names, so the asset in use stays as it is.
TEST_F(ConfigModelTest, FetchedValuesAreTriedOnACopyOfTheirAssetBeforeTheyAreKept) {
    WriteStandardAssets();
    ConfigModel& model = Init();
    // Init is what hands the service its check function.
    ASSERT_TRUE(service.check);
    const struct {
        const char* key;
        const char* value;
        const char* error;  // empty: kept
    } cases[] = {
        {"SpinTestConfig", R"({"price": 5})", ""},
        {"SpinTestConfig", R"({"price": -5})",
         "The value of 'SpinTestConfig' does not fit SpinTestConfig: price is below 0"},
        {"SpinTestConfig", R"({"price": 2.5})",
         "does not fit SpinTestConfig: price: 2.5 is not a whole number"},
        {"SpinTestConfig", "{", "does not fit SpinTestConfig"},
        {"colors_v2", R"({"speed": "fast"})", "The value of 'colors_v2' does not fit ColorsTestConfig"},
        {"ColorsTestConfig", R"({"speed": "fast"})", ""},  // not the key of that asset
        {"NotesTestConfig", R"({"count": "x"})", ""},      // not a remote asset
        {"ABGroup", "B", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // An empty answer means the value may be kept. That includes keys that name no remote
        // asset, since there is nothing to try them on.
        const std::string error = service.check(c.key, c.value);
        if (std::string(c.error).empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The first case passed with a price of 5, yet the asset still has 80: checking applies
    // nothing. The one signal is that of Init.
    EXPECT_EQ(model.GetConfig<SpinTestConfig>()->price, 80);
    EXPECT_EQ(signals, 1);
}

TEST_F(ConfigModelTest, RemoteChangeReappliesOneAssetPerFrameThenSignals) {
    WriteStandardAssets();
    ConfigModel& model = Init();
    // These references are taken before the change and read after it, so the walk must update the
    // configs in place rather than replace them.
    SpinTestConfig& spin = *model.GetConfig<SpinTestConfig>();
    ColorsTestConfig& colors = *model.GetConfig<ColorsTestConfig>();
    int spinChanges = 0;
    Connection spinChanged = spin.OnChanged.AddListener([&](AbstractConfig&) { ++spinChanges; });
    service.values = {{"SpinTestConfig", R"({"price": 7})"}, {"colors_v2", R"({"speed": 2.5})"}};
    // Drops the signal of Init, so that the count below belongs to the walk alone.
    signals = 0;

    // The dispatch just starts the walk; values change in the Update calls that follow.
    service.onChanged.Dispatch();
    EXPECT_TRUE(model.IsReapplying());
    model.Update(0.016f);
    EXPECT_EQ(spin.price, 7);
    EXPECT_EQ(spinChanges, 1);
    // Still the old speed: the first frame handled Spin, and Colors has its turn in the next one.
    EXPECT_FLOAT_EQ(colors.speed, 1.0f);
    model.Update(0.016f);
    EXPECT_FLOAT_EQ(colors.speed, 2.5f);
    model.Update(0.016f);  // the notes asset: not remote
    EXPECT_EQ(signals, 0);
    // With three assets the signal takes a fourth Update, which also ends the walk. Listeners thus
    // see the new values together.
    model.Update(0.016f);
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(model.IsReapplying());
    // With no walk under way, an Update must not signal again.
    model.Update(0.016f);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(service.applied.size(), 2u + 3u);  // the remote two at Init, every asset in the walk
}

TEST_F(ConfigModelTest, ChangeDuringAWalkStartsItOverWithOneSignal) {
    WriteStandardAssets();
    ConfigModel& model = Init();
    SpinTestConfig& spin = *model.GetConfig<SpinTestConfig>();
    signals = 0;
    service.values = {{"SpinTestConfig", R"({"price": 7})"}};
    service.onChanged.Dispatch();
    model.Update(0.016f);
    model.Update(0.016f);
    // Spin was already passed in this walk. If the walk merely went on, its price would stay at 7.
    service.values = {{"SpinTestConfig", R"({"price": 8})"}};
    service.onChanged.Dispatch();
    // A full walk takes four updates, so ten leave room for a second signal to show if the
    // interrupted walk still sent one.
    for (int frame = 0; frame < 10; ++frame) model.Update(0.016f);
    EXPECT_EQ(spin.price, 8);
    EXPECT_EQ(signals, 1);
}

// The run's overrides stand over the asset and the remote value of every config with their id,
// remote or not, at load and again after each remote change.
TEST_F(ConfigModelTest, OverridesStandOverAssetsAndRemoteValuesForTheWholeRun) {
    WriteStandardAssets();
    service.values = {{"SpinTestConfig", R"({"price": 5, "title": "Remote"})"}};
    ConfigOverrides overrides;
    overrides.values = {{"SpinTestConfig", R"({"price": 11})"}, {"NotesTestConfig", R"({"count": 1})"}};
    ConfigModel& model = injector.Get<ConfigModel>();
    // The overrides must be in place before Init, which applies them as it loads.
    model.SetOverrides(overrides);
    Init();
    SpinTestConfig& spin = *model.GetConfig<SpinTestConfig>();
    // Three layers meet here: 80 in the asset, 5 from the remote service, 11 from the override.
    EXPECT_EQ(spin.price, 11);
    EXPECT_EQ(spin.title, "Remote");  // members the override leaves out keep the remote value
    // Notes is not remote and has 4 in its asset, but the override reaches it all the same.
    EXPECT_EQ(model.GetConfig<NotesTestConfig>()->count, 1);

    service.values = {{"SpinTestConfig", R"({"price": 7})"}};
    service.onChanged.Dispatch();
    // Five updates cover the four of a walk over three assets and its signal.
    for (int frame = 0; frame < 5; ++frame) model.Update(0.016f);
    EXPECT_FALSE(model.IsReapplying());
    // The remote 7 arrived in the walk, and the override was laid over it again.
    EXPECT_EQ(spin.price, 11);
}

TEST_F(ConfigModelTest, OverridesThatDoNotFitOrNameNoConfigAreLoggedAsErrors) {
    WriteStandardAssets();
    ConfigOverrides overrides;
    // One override names a real config with a price below its minimum of 0, the other an id that
    // no config has.
    overrides.values = {{"SpinTestConfig", R"({"price": -3})"}, {"NoSuchConfig", R"({"a": 1})"}};
    ConfigModel& model = injector.Get<ConfigModel>();
    model.SetOverrides(overrides);
    ScopedLogCapture log;
    Init();
    std::vector<std::string> errors;
    // Keeps errors alone, so messages of lower levels cannot upset the count of two.
    for (const LogEntry& entry : log.Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    // An override that does not fit leaves the asset's price as it was.
    EXPECT_EQ(model.GetConfig<SpinTestConfig>()->price, 80);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("The override of 'SpinTestConfig' does not fit SpinTestConfig"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[1], "[Config] The override names no config: 'NoSuchConfig'.");
}

TEST(ConfigOverridesTest, ReadsObjectsAndJsonTextsAndRefusesAnythingElse) {
    const struct {
        const char* text;
        const char* error;  // empty: read
    } cases[] = {
        {R"({"A": "{\"x\": 1}", "B": {"y": [1, 2]}})", ""},
        {"{}", ""},
        {"", "not JSON"},
        {"[1]", "not a JSON object of config ids"},
        {R"({"A": 3})", "the value of 'A' is neither an object nor the JSON text of one"},
        {R"({"A": "{"})", "the value of 'A' is not JSON"},
        {R"({"A": "[1]"})", "the value of 'A' is not a JSON object"},
        {R"({"": {}})", "a config id is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<ConfigOverrides> read = ConfigOverrides::Parse(c.text, error);
        if (std::string(c.error).empty()) {
            // The message is checked for the refused texts; here it is just printed if the reading
            // fails.
            ASSERT_TRUE(read) << error;
        } else {
            EXPECT_FALSE(read);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    const auto read = ConfigOverrides::Parse(R"({"A": "{\"x\": 1}", "B": {"y": 2}})", error);
    ASSERT_TRUE(read);
    // A value given as text is kept letter for letter, with its space, while one given as an
    // object is written out again in compact form.
    EXPECT_EQ(read->values.at("A"), R"({"x": 1})");
    EXPECT_EQ(read->values.at("B"), R"({"y":2})");
}

}  // namespace
}  // namespace vora
