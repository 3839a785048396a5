/*
 * Follows an analytics event from creation to storage. The model stamps an event with version and
 * date, then passes the same object through its back ends in the order they were added, so what
 * one back end does to the event shows in the next. The composite tests put several recording back
 * ends on one shared list, which makes the order across them comparable. The engine back end is
 * tested over two runs on a real preferences file, and the ad timer on a clock moved by hand.
 */
#include "services/analytics/analytics_model.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/analytics/ad_static_data.hpp"
#include "services/analytics/engine_analytics_service.hpp"
#include "services/config/iremote_config_service.hpp"

namespace vora {
namespace {

using namespace std::chrono;

/// A back end that writes what it received (and the parameter names it saw) into a shared list.
class RecordingService : public IAnalyticsService {
public:
    // The list is held by reference so that several services can write into one; it has to outlive
    // them. With throws set, both LogEvent and SetUserProperty fail after recording.
    RecordingService(std::string id, std::vector<std::string>& calls, bool throws = false)
        : id_(std::move(id)), calls_(calls), throws_(throws) {}

    // The call is recorded before the throw, so a failing back end still appears in the list. The
    // extra parameter comes after the throw, so a failing one adds nothing to the event.
    void LogEvent(AnalyticsEvent& e) override {
        std::string names;
        for (const auto& [name, value] : e.parameters()) names += name + ",";
        calls_.push_back(id_ + ":" + e.eventName() + ":" + names);
        if (throws_) throw std::runtime_error("no network");
        e.Parameter("added_by_" + id_, true);
    }
    void Skipped(const AnalyticsEvent& e) override { calls_.push_back(id_ + " skipped " + e.eventName()); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls_.push_back(id_ + " property " + name + "=" + value);
        if (throws_) throw std::runtime_error("no network");
    }
    std::string ServiceID() const override { return id_; }
    using IAnalyticsService::LogEvent;

private:
    std::string id_;
    std::vector<std::string>& calls_;
    bool throws_;
};

// Setting the group tells nobody: a test must also dispatch changed, as a real fetch would. Keys
// other than ABGroup give an empty value.
class FakeRemoteConfig : public IRemoteConfigService {
public:
    Signal<>& OnChanged() override { return changed; }
    void Init() override {}
    void TryApplyRemote(AbstractConfig*) override {}
    RemoteConfigValue GetValue(std::string_view key) const override {
        return key == "ABGroup" ? group : RemoteConfigValue{};
    }
    void Update(float) override {}

    Signal<> changed;
    RemoteConfigValue group;
};

// 3 January 2027, 23:59:59 UTC.
system_clock::time_point Moment() {
    // One second before midnight UTC: a date taken in a zone ahead of UTC would already read
    // 04/01/2027, so the stamp test would notice local time.
    return sys_days{year{2027} / January / 3} + hours{23} + minutes{59} + seconds{59};
}

// Wires the model by hand before Init. The remote is declared before the model, so it is destroyed
// after the model that points to it.
struct Composite : ::testing::Test {
    Composite() {
        model.remoteConfigService = &remote;
        model.SetVersion("1.2");
        model.SetUtcClock([] { return Moment(); });
        model.Init();
    }
    FakeRemoteConfig remote;
    AnalyticsModel model;
    std::vector<std::string> calls;
};

TEST_F(Composite, StampsVersionAndUtcDateAndWritesTheDebugLineOfAnEventWithoutParameters) {
    ScopedLogCapture log;
    AnalyticsEvent e("AppStart");
    // The model takes the event by reference and stamps the caller's own object, which is why e
    // can be inspected afterwards.
    model.LogEvent(e);
    ASSERT_EQ(e.parameters().size(), 2u);
    EXPECT_EQ(AnalyticsValueText(*e.Find("version")), "1.2");
    EXPECT_EQ(AnalyticsValueText(*e.Find("date")), "03/01/2027");
    EXPECT_EQ(
        log.Count("[Analytics] Logging analytics event: AppStart { [version:1.2], [date:03/01/2027], }"), 1);
}

TEST(AnalyticsModel, FormatsTheDateDayMonthYear) {
    EXPECT_EQ(AnalyticsModel::FormatDate(sys_days{year{1999} / December / 31}), "31/12/1999");
    // The time of day is dropped: noon on the leap day still gives 29/02/2028.
    EXPECT_EQ(AnalyticsModel::FormatDate(sys_days{year{2028} / February / 29} + hours{12}), "29/02/2028");
}

TEST_F(Composite, BackEndsGetTheSameEventInOrderSkippingExcludedAndFailingOnes) {
    // The failing back end stands in the middle, so the entries of the last one prove that an
    // exception does not end the round.
    RecordingService first("first", calls), failing("failing", calls, true), last("last", calls);
    model.AddService(first);
    model.AddService(failing);
    model.AddService(last);
    ScopedLogCapture log;
    // DontLogTo takes a service id. The first back end gets Skipped instead of LogEvent, so this
    // event carries no added_by_first for the later ones, unlike LevelEnd below.
    model.LogEvent(AnalyticsEvent::Create("LevelStart").Parameter("packID", 0).DontLogTo("first"));
    model.LogEvent(AnalyticsEvent::Create("LevelEnd").Parameter("stars", 2));
    // The stamps follow the caller's own parameters, hence packID before version and date.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "first skipped LevelStart",
                         "failing:LevelStart:packID,version,date,",
                         "last:LevelStart:packID,version,date,",
                         "first:LevelEnd:stars,version,date,",
                         // What a back end adds is seen by the ones after it.
                         "failing:LevelEnd:stars,version,date,added_by_first,",
                         "last:LevelEnd:stars,version,date,added_by_first,",
                     }));
    EXPECT_EQ(log.Count("[Analytics] Back end 'failing' failed on event 'LevelStart': no network"), 1);
    EXPECT_EQ(log.Count("[Analytics] Back end 'failing' failed on event 'LevelEnd': no network"), 1);
}

TEST_F(Composite, FollowsTheRemoteAbGroupOrDefault) {
    // The back ends join after Init, and the list below starts with the first dispatch: adding a
    // back end does not send it a group by itself.
    RecordingService failing("failing", calls, true), back("back", calls);
    model.AddService(failing);
    model.AddService(back);
    remote.group = {"B", RemoteValueSource::Remote};
    remote.changed.Dispatch();
    // An in-app default is no server value.
    remote.group = {"B", RemoteValueSource::Default};
    // The value is still B, but its source is now Default, so the back ends are told the group is
    // "Default" rather than B.
    remote.changed.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"failing property ABGroup=B", "back property ABGroup=B",
                                               "failing property ABGroup=Default",
                                               "back property ABGroup=Default"}));
}

TEST(AnalyticsEvent, AParameterAddedTwiceKeepsTheFirstValueWithOneWarning) {
    ScopedLogCapture log;
    AnalyticsEvent e = AnalyticsEvent::Create("LevelEnd");
    e.Parameter("stars", 1)
        .Parameter("stars", 2)
        .Parameter("time", 0.1f)
        .Parameter("win", true)
        .Parameter("t", "x");
    // Five calls leave four parameters, because the second stars is dropped.
    ASSERT_EQ(e.parameters().size(), 4u);
    // std::get throws on another alternative, so this also checks that the value is still held as
    // an int.
    EXPECT_EQ(std::get<int>(*e.Find("stars")), 1);
    EXPECT_EQ(
        log.Count(
            "[Analytics] Parameter 'stars' of event 'LevelEnd' was added twice; the first value stays."),
        1);
    // Floats go to JSON as their shortest text, not as the double nearest to the float.
    EXPECT_EQ(e.ParametersJson().dump(), R"({"stars":1,"time":0.1,"win":true,"t":"x"})");
}

// The file is removed on both sides of a test, so properties left by an aborted run cannot pass
// for saved ones.
struct EngineBackEnd : ::testing::Test {
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "engine_analytics_test.db";
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(EngineBackEnd, AttachesTheSavedUserPropertiesAndRecordsSkippedEventsWithout) {
    MemoryAnalyticsEventStore events;
    {
        // The inner scope is the first run: its service and store are gone before a second store
        // opens the same file.
        PreferencesStore store(file);
        EngineAnalyticsService service(store, events);
        service.SetUserProperty("ABGroup", "A");
        // Setting a property again replaces it, so the saved JSON at the end holds one ABGroup
        // entry, with B.
        service.SetUserProperty("ABGroup", "B");
        service.Flush();
    }
    // The next run attaches the last run's group from its first event on.
    PreferencesStore store(file);
    EngineAnalyticsService service(store, events);
    AnalyticsModel model;
    model.AddService(service);
    model.LogEvent(AnalyticsEvent::Create("AppStart").Parameter("firebaseDependencies", true));
    // An event that excludes this back end is still stored, with the exclusion noted and without
    // the user properties.
    model.LogEvent(AnalyticsEvent::Create("TabChange").DontLogTo(EngineAnalyticsService::kServiceID));
    ASSERT_EQ(events.Events().size(), 2u);
    EXPECT_EQ(events.Events()[0].parameters["ABGroup"], "B");
    EXPECT_TRUE(events.Events()[0].excluded.empty());
    EXPECT_FALSE(events.Events()[1].parameters.contains("ABGroup"));
    EXPECT_EQ(events.Events()[1].excluded, std::vector<std::string>{EngineAnalyticsService::kServiceID});
    EXPECT_EQ(store.GetString(EngineAnalyticsService::kSaveKey),
              R"({"properties":[{"name":"ABGroup","value":"B"}]})");
}

TEST(AdStaticData, CountsSecondsSinceTheLastStartOnItsSteadyClock) {
    steady_clock::time_point now{};
    // The clock captures now by reference, so adding to now moves the time that AdStaticData
    // reads.
    AdStaticData::SetClock([&now] { return now; });
    // Before any start the count starts at the first use.
    EXPECT_EQ(AdStaticData::TotalSecondSinceAdStart(), 0.0f);
    now += seconds{5};
    // The start falls at 5 s and the reading at 7.5 s, which gives 2.5; counting from the first
    // use would give 7.5.
    AdStaticData::AdStarted();
    now += milliseconds{2500};
    EXPECT_FLOAT_EQ(AdStaticData::TotalSecondSinceAdStart(), 2.5f);
    // The clock is static and refers to a local of this test, so it must be replaced before the
    // test returns.
    AdStaticData::SetClock(nullptr);
}

}  // namespace
}  // namespace vora
