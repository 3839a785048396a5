/*
 * Exercises records kept as JSON text under one key: loading with defaults, delayed saving,
 * grouped writes and recovery from unreadable text. Constructing a model loads the record into its
 * save member and schedules a write; Save does the same, and requests made while one is pending
 * share that write. The text is built when the write happens, so it holds the state of that
 * moment. Losing focus, quitting or destroying the model brings a pending write forward. Tests
 * step frames by hand and compare the exact stored text.
 */
#include "framework/persistence/json_save.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "framework/persistence/compatibility_json_save.hpp"
#include "framework/persistence/json_cloud_save.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {
namespace {

constexpr const char* kKey = "Progress.Save";

// The initialisers are the values a member keeps when the stored text lacks it. The order given to
// the macro is the order of members in the written text, which the tests compare literally.
struct ProgressSave {
    int level = 3;
    std::string name = "fresh";
    std::vector<int> stars;
    VORA_JSON(ProgressSave, level, name, stars)
};

class ProgressModel : public JSONSave<ProgressSave> {
public:
    explicit ProgressModel(PreferencesStore& store) : JSONSave(store, kKey) {}
};

class CloudProgressModel : public JSONCloudSave<ProgressSave> {
public:
    explicit CloudProgressModel(PreferencesStore& store) : JSONCloudSave(store, kKey) {}
    // Takes over the level only, and only when the cloud is strictly ahead; an equal level returns
    // false and schedules nothing. The change reaches the store through the usual delayed Save.
    bool Merge(const ProgressSave& cloud) override {
        if (cloud.level <= save.level) return false;
        save.level = cloud.level;
        Save();
        return true;
    }
};

// Steps of a quarter second: one second of game time is four frames.
class JSONSaveTest : public testing::RuntimeTest {
protected:
    // An absent key gives nullopt, which keeps "nothing was written" apart from an empty text.
    std::optional<std::string> Stored() const {
        if (!store.HasKey(kKey)) return std::nullopt;
        return store.GetString(kKey);
    }
    /// Takes the stored text away, so a later write shows up.
    void Clear() { store.DeleteKey(kKey); }

    PreferencesStore store = PreferencesStore::InMemory();
};

TEST_F(JSONSaveTest, StoredRecordWithoutNewerMembersKeepsTheirConstructorDefaults) {
    store.SetString(kKey, R"({"level":8,"unknown":true})");
    ProgressModel model(store);
    EXPECT_FALSE(model.LoadFailed());
    EXPECT_EQ(model.save.level, 8);
    EXPECT_EQ(model.save.name, "fresh");
    EXPECT_TRUE(model.save.stars.empty());
    // The constructor's save stores the normalised text, members in declared order.
    StepFrames(4);
    EXPECT_EQ(Stored(), R"({"level":8,"name":"fresh","stars":[]})");
}

TEST_F(JSONSaveTest, EmptyOrMissingTextLoadsDefaultsQuietly) {
    // The first pass has no key, the second an empty text; neither counts as a failed load or logs
    // anything.
    for (bool present : {false, true}) {
        if (present) store.SetString(kKey, "");
        ScopedLogCapture log;
        ProgressModel model(store);
        EXPECT_FALSE(model.LoadFailed());
        EXPECT_EQ(model.save.level, 3);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(JSONSaveTest, ConstructorSaveWritesOnceOneSecondLaterWithTheStateThen) {
    ProgressModel model(store);
    EXPECT_TRUE(model.IsSaveScheduled());
    StepFrames(3);
    EXPECT_EQ(Stored(), std::nullopt);
    model.save.level = 7;  // no Save(): a pending write takes it along
    Step();
    EXPECT_EQ(Stored(), R"({"level":7,"name":"fresh","stars":[]})");
    EXPECT_FALSE(model.IsSaveScheduled());
    Clear();
    StepFrames(8);
    EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(JSONSaveTest, SavesWithinOneSecondMakeOneWriteOneSecondAfterTheFirst) {
    ProgressModel model(store);
    // Lets the constructor's own write happen first, so that after Clear only the saves below can
    // bring the key back.
    StepFrames(4);
    Clear();

    model.save.stars.push_back(1);
    model.Save();
    Step();
    model.save.stars.push_back(2);
    // This second request comes a quarter second into the burst and does not restart the delay:
    // the write lands four frames after the first Save, not five. The 3 pushed later without a
    // Save is still included.
    model.Save();
    StepFrames(2);
    EXPECT_EQ(Stored(), std::nullopt);
    model.save.stars.push_back(3);
    Step();  // one second after the first Save
    EXPECT_EQ(Stored(), R"({"level":3,"name":"fresh","stars":[1,2,3]})");
    Clear();
    StepFrames(8);
    EXPECT_EQ(Stored(), std::nullopt);

    // The next change starts a new burst.
    model.save.level = 4;
    model.Save();
    StepFrames(4);
    EXPECT_EQ(Stored(), R"({"level":4,"name":"fresh","stars":[1,2,3]})");
}

TEST_F(JSONSaveTest, PendingWriteIsWrittenAtOnceWhenTheApplicationMayStop) {
    const struct {
        const char* name;
        // The model is passed as the owning pointer so that the second case can destroy it.
        std::function<void(FrameLoop&, std::unique_ptr<ProgressModel>&)> stop;
    } cases[] = {
        {"focus lost", [](FrameLoop& loop, auto&) { loop.SetFocus(false); }},
        {"model destroyed", [](FrameLoop&, auto& model) { model.reset(); }},
        {"quit", [](FrameLoop& loop, auto&) { loop.RequestQuit(); }},  // last: frames stop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        auto model = std::make_unique<ProgressModel>(store);
        Step();
        // Changed without a Save: the early write must also use the current state, not that of the
        // constructor.
        model->save.level = 12;
        c.stop(engine.Loop(), model);
        EXPECT_EQ(Stored(), R"({"level":12,"name":"fresh","stars":[]})");
        // The pointer is null after the case that destroys the model.
        if (model) {
            EXPECT_FALSE(model->IsSaveScheduled());
        }
        // The stopped routine does not write the same burst again.
        Clear();
        StepFrames(8);
        EXPECT_EQ(Stored(), std::nullopt);
    }
}

TEST_F(JSONSaveTest, WritingTogetherStoresTheRecordAndTheOtherValuesAtOnceOrNeither) {
    ProgressModel model(store);
    model.save.level = 9;
    EXPECT_TRUE(model.WriteTogetherWith([&] { store.SetInt("Coins", 20); }));
    EXPECT_EQ(Stored(), R"({"level":9,"name":"fresh","stars":[]})");
    EXPECT_EQ(store.GetInt("Coins"), 20);
    EXPECT_FALSE(model.IsSaveScheduled()) << "the pending write went with it";
    Clear();
    StepFrames(8);
    EXPECT_EQ(Stored(), std::nullopt);

    // A write of the group that fails keeps both out of the store.
    store.SetString(kKey, "{}");
    model.save.level = 10;
    ScopedLogCapture log;
    EXPECT_FALSE(model.WriteTogetherWith([&] {
        store.SetInt("Coins", 30);
        store.SetString({}, "refused");  // a key without text binds as NULL
    }));
    EXPECT_EQ(Stored(), "{}");
    EXPECT_EQ(store.GetInt("Coins"), 20);
}

TEST_F(JSONSaveTest, GainingFocusOrIdleFocusChangesWriteNothing) {
    ProgressModel model(store);
    StepFrames(4);
    Clear();
    engine.Loop().SetFocus(false);  // nothing pending
    EXPECT_EQ(Stored(), std::nullopt);
    model.Save();
    // Only losing focus brings a write forward; gaining it leaves the pending write on its normal
    // delay.
    engine.Loop().SetFocus(true);
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_TRUE(model.IsSaveScheduled());
    StepFrames(4);
    EXPECT_TRUE(Stored().has_value());
}

TEST_F(JSONSaveTest, SaveWhileQuittingWritesAtOnce) {
    ProgressModel model(store);
    engine.Loop().RequestQuit();
    // Quitting has already written the constructor's pending save, so the key is removed to show
    // that the text below comes from the Save after it.
    Clear();
    model.save.level = 5;
    model.Save();
    EXPECT_EQ(Stored(), R"({"level":5,"name":"fresh","stars":[]})");
    EXPECT_FALSE(model.IsSaveScheduled());
}

// No runtime fixture here, so there are no frames to wait for, and even the constructor's save is
// written before the constructor returns.
TEST(JSONSaveWithoutEngineTest, SaveWritesAtOnce) {
    PreferencesStore store = PreferencesStore::InMemory();
    ProgressModel model(store);
    EXPECT_EQ(store.GetString(kKey), R"({"level":3,"name":"fresh","stars":[]})");
    EXPECT_FALSE(model.IsSaveScheduled());
}

TEST_F(JSONSaveTest, DestroyedRunnerDoesNotDropThePendingWriteNorBlockLaterSaves) {
    ProgressModel model(store);
    model.save.level = 6;
    // The delayed write runs as a routine on this runner. Once the runner is destroyed, the write
    // lands within the next frame instead of after four, and the later Save is scheduled again
    // with the normal delay.
    engine.Scenes().Destroy(FrameRoutineRunner::Instance()->Object());
    Step();
    EXPECT_EQ(Stored(), R"({"level":6,"name":"fresh","stars":[]})");
    EXPECT_FALSE(model.IsSaveScheduled());

    Clear();
    model.save.level = 7;
    model.Save();
    StepFrames(4);
    EXPECT_EQ(Stored(), R"({"level":7,"name":"fresh","stars":[]})");
}

TEST_F(JSONSaveTest, UnreadableStoredRecordIsKeptAsideAndTheRecordStartsFromDefaults) {
    const char* texts[] = {
        "{\"level\":4,",                   // not JSON
        "[1,2]",                           // not an object
        R"({"level":"seven"})",            // a member of the wrong type
        R"({"level":1,"stars":{"a":1}})",  // fails after an earlier member was read
        "null",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        store.DeleteAll();
        store.SetString(kKey, text);
        ScopedLogCapture log;
        ProgressModel model(store);
        EXPECT_TRUE(model.LoadFailed());
        EXPECT_EQ(model.save.level, 3);
        EXPECT_TRUE(model.save.stars.empty());
        // One error per bad record, naming both the original key and the key the text was kept
        // under.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("'Progress.Save'"));
        EXPECT_TRUE(log.Contains("'Progress.Save.Corrupt'"));
        EXPECT_EQ(store.GetString(UnreadableRecordKey(kKey)), text);
        // The defaults are saved as usual; the bad text stays where it was put.
        StepFrames(4);
        EXPECT_EQ(Stored(), R"({"level":3,"name":"fresh","stars":[]})");
        EXPECT_EQ(store.GetString(UnreadableRecordKey(kKey)), text);
    }
}

TEST_F(JSONSaveTest, CompatibilitySaveWritesOnlyWhenFlushed) {
    store.SetString(kKey, R"({"name":"old"})");
    CompatibilityJSONSave<ProgressSave> record(store, kKey);
    EXPECT_EQ(record.save.name, "old");
    record.save.level = 9;
    // Two seconds of frames pass without a write: this kind of record schedules nothing, neither
    // on construction nor on change.
    StepFrames(8);
    EXPECT_EQ(Stored(), R"({"name":"old"})");
    record.Flush();
    EXPECT_EQ(Stored(), R"({"level":9,"name":"old","stars":[]})");
}

TEST_F(JSONSaveTest, CloudSaveSavesLocallyAndGivesItsText) {
    CloudProgressModel model(store);
    StepFrames(4);
    Clear();
    ProgressSave cloud;
    cloud.level = 20;
    // The first merge raises level 3 to 20; the repeat finds 20 against 20 and reports no change.
    EXPECT_TRUE(model.Merge(cloud));
    EXPECT_FALSE(model.Merge(cloud));
    StepFrames(4);
    EXPECT_EQ(Stored(), model.GetJson());
    EXPECT_EQ(model.GetJson(), R"({"level":20,"name":"fresh","stars":[]})");
}

}  // namespace
}  // namespace vora
