/*
 * Runs the remote config service frame by frame over an offline web client. Init sends the first
 * request; Update delivers answers and counts game time towards the next one. OnChanged is raised
 * when an answer brings new values, and TryApplyRemote then lays the active values over single
 * configs. Two clocks are involved: game time drives the service's loop, while the wall clock
 * drives the client's minimum interval, so the helper Frames moves both together.
 */
#include "services/config/remote_config_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/null_web_client.hpp"
#include "services/config/test_configs.hpp"

namespace vora {
namespace {

using namespace std::chrono_literals;
using testing::ColorsTestConfig;
using testing::SpinTestConfig;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() {
        // Returns the response as it stands when a request is sent, so a test can change it
        // between fetches.
        web->SetResponder([this](const WebRequest&) { return response; });
    }

    /// A service over the offline web client, in a development or a release build.
    std::unique_ptr<RemoteConfigService> MakeService(bool developmentBuild) {
        RemoteConfigSettings settings;
        settings.endpoint = "https://config.example.org/values";
        settings.developmentBuild = developmentBuild;
        // No store is given, so values live only as long as the client. Its clock reads the time
        // that Frames moves.
        auto client =
            std::make_unique<RemoteConfigClient>(settings.endpoint, web, nullptr, [this] { return now; });
        auto service = std::make_unique<RemoteConfigService>(settings, std::move(client));
        // Connected before Init is called, so the first change is counted too.
        changedListener = service->OnChanged().AddListener([this] { ++changed; });
        return service;
    }
    /// Steps frames of `seconds` game time each, moving the wall clock along.
    void Frames(RemoteConfigService& service, int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            // Float seconds do not convert to the clock's whole ticks by themselves, so the cast
            // is needed. A step of 0 still runs one Update, which delivers an answer without
            // passing any time.
            now += std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<float>(seconds));
            service.Update(seconds);
        }
    }

    std::shared_ptr<NullWebClient> web = std::make_shared<NullWebClient>();
    WebResponse response{WebOutcome::Success, 200, R"({"SpinTestConfig": "{\"price\": 40}", "ABGroup": "B"})",
                         ""};
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
    int changed = 0;
    Connection changedListener;
};

TEST_F(RemoteConfigServiceTest, FetchLoopRaisesOnChangedOnTheMainThreadOnlyForNewValues) {
    auto service = MakeService(true);
    // The delay of 10 s is longer than the client's 5000 ms interval, so in a development build
    // the loop's requests are not held back.
    EXPECT_FLOAT_EQ(service->FetchDelay(), 10.0f);
    ScopedLogCapture log;
    service->Init();
    EXPECT_EQ(service->Client().MinimumFetchInterval(), 5000ms);
    EXPECT_EQ(web->Sent().size(), 1u);
    EXPECT_EQ(changed, 0);  // nothing before the frame delivers it

    Frames(*service, 1, 0.0f);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(log.Contains("[Config] Remote configs fetched."));
    EXPECT_EQ(service->GetValue("ABGroup").value, "B");

    // Nine seconds are short of the delay. The two frames after them bring the total to 11, enough
    // to send the next request and deliver its answer.
    Frames(*service, 9, 1.0f);
    EXPECT_EQ(web->Sent().size(), 1u);
    Frames(*service, 2, 1.0f);  // 10 s of game time: the next fetch, same answer
    EXPECT_EQ(web->Sent().size(), 2u);
    EXPECT_EQ(changed, 1);

    // ABGroup changes from B to C and the other key disappears, so this answer differs from the
    // active values and raises OnChanged again.
    response.body = R"({"ABGroup": "C"})";
    Frames(*service, 11, 1.0f);
    EXPECT_EQ(web->Sent().size(), 3u);
    EXPECT_EQ(changed, 2);
}

TEST_F(RemoteConfigServiceTest, ReleaseBuildFetchesEveryFiveMinutesWithinTheClientsInterval) {
    auto service = MakeService(false);
    EXPECT_FLOAT_EQ(service->FetchDelay(), 300.0f);
    service->Init();
    EXPECT_EQ(service->Client().MinimumFetchInterval(), RemoteConfigClient::kDefaultMinimumFetchInterval);
    Frames(*service, 1, 0.0f);
    // 301 seconds pass the loop's delay of 300, and the wall clock has moved as far.
    Frames(*service, 301, 1.0f);
    // The loop asked again, the client held it back within its minimum interval.
    EXPECT_EQ(web->Sent().size(), 1u);
    EXPECT_EQ(changed, 1);
}

TEST_F(RemoteConfigServiceTest, FailedFetchIsLoggedAndRaisesNothing) {
    // Set before Init, which sends the first request and would otherwise get the good answer.
    response = WebResponse{WebOutcome::HttpError, 500, "{}", "HTTP error 500"};
    auto service = MakeService(true);
    ScopedLogCapture log;
    service->Init();
    Frames(*service, 1, 0.0f);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(log.Contains("[Config] Remote configs could not be fetched: HTTP error 500."));
    EXPECT_FALSE(log.Contains("[Config] Remote configs fetched."));
}

TEST_F(RemoteConfigServiceTest, TryApplyRemoteUsesRemoteAndDefaultValuesOfRemoteConfigsOnly) {
    auto service = MakeService(true);
    service->Init();
    Frames(*service, 1, 0.0f);
    // The server's answer has no ColorsTestConfig key, so the default set here is what the config
    // receives.
    service->Client().SetDefaults({{"ColorsTestConfig", R"({"accent": "#00ff00"})"}});

    SpinTestConfig remote;
    remote.ReadJson(Json::parse(R"({"isRemote": true})"));
    remote.OnLoaded();
    // The key SpinTestConfig has a remote price of 40, but this config is not remote and must keep
    // its 50.
    SpinTestConfig local;
    local.OnLoaded();
    ColorsTestConfig withDefault;
    withDefault.ReadJson(Json::parse(R"({"isRemote": true})"));
    withDefault.OnLoaded();
    SpinTestConfig unknown;
    unknown.ReadJson(Json::parse(R"({"isRemote": true, "configID": "NoSuchKey"})"));
    unknown.OnLoaded();
    int unknownChanges = 0;
    Connection unknownChanged = unknown.OnChanged.AddListener([&](AbstractConfig&) { ++unknownChanges; });

    // The casts give the list one element type. The null entry requires TryApplyRemote to accept a
    // missing config and do nothing.
    for (AbstractConfig* config :
         {static_cast<AbstractConfig*>(&remote), static_cast<AbstractConfig*>(&local),
          static_cast<AbstractConfig*>(&withDefault), static_cast<AbstractConfig*>(&unknown),
          static_cast<AbstractConfig*>(nullptr)}) {
        service->TryApplyRemote(config);
    }
    EXPECT_EQ(remote.price, 40);
    EXPECT_EQ(local.price, 50);
    EXPECT_EQ(withDefault.accent, "#00ff00");
    EXPECT_EQ(unknown.price, 50);
    // A key with neither a remote nor a default value is not applied as empty text; the config is
    // left alone and its listeners hear nothing.
    EXPECT_EQ(unknownChanges, 0);
}

TEST_F(RemoteConfigServiceTest, RemoteValueThatDoesNotFitLeavesTheConfigUnchangedAndNamesTheKey) {
    // Spin gets a good title ahead of a price of the wrong type, and colors gets text that does
    // not parse. Both are valid strings for the client and become active here, so TryApplyRemote
    // has to refuse them.
    response.body = R"({"SpinTestConfig": "{\"title\": \"New\", \"price\": \"free\"}", "colors": "{oops"})";
    auto service = MakeService(true);
    service->Init();
    Frames(*service, 1, 0.0f);

    SpinTestConfig spin;
    spin.ReadJson(Json::parse(R"({"isRemote": true})"));
    spin.OnLoaded();
    ColorsTestConfig colors;
    colors.ReadJson(Json::parse(R"({"isRemote": true, "configID": "colors"})"));
    colors.OnLoaded();
    ScopedLogCapture log;
    service->TryApplyRemote(&spin);
    service->TryApplyRemote(&colors);

    // The title would read New if members were applied one by one. It stays at the default,
    // because a value fits as a whole or is dropped.
    EXPECT_EQ(spin.title, "Spin");
    EXPECT_EQ(spin.price, 50);
    EXPECT_EQ(colors.accent, "#ffffff");
    EXPECT_TRUE(log.Contains("[Config] Remote value of 'SpinTestConfig' does not fit SpinTestConfig"));
    EXPECT_TRUE(log.Contains("[Config] Remote value of 'colors' does not fit ColorsTestConfig"));
}

}  // namespace
}  // namespace vora
