// The Libring event client through the game: with a test peer configured (--config-override, trusted
// through --ca-file), a first start authenticates, queues "install" and uploads it together with the
// ad impressions shown so far in one batch; a restart on the same data folder sends nothing twice.
// Without a configuration the game sends nothing and the impressions stay queued.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/ads/iads_model.hpp"
#include "services/libring/libring_logger.hpp"
#include "services/libring/libring_service.hpp"
#include "support/fault_peer.hpp"
#include "support/game_run.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;
using testing::FaultAnswer;
using testing::FaultPeer;

struct LibringRun {
    // Stays -1 until the application's run returns, so an unfinished run cannot pass the tests'
    // check for 0.
    int exit = -1;
    std::string log;
};

/// Plays `script` on `dir`/data; "show-ad" shows a rewarded placement through the game's ads model,
/// "wait-uploaded" waits (20 s of game time at most) until the client's queue is empty with an access
/// code stored.
LibringRun Play(const fs::path& dir, const std::string& script, const FaultPeer* peer) {
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the application is built.
    std::ofstream(dir / "run.script") << script;
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", dir / "run.script");
    LibringRun run;
    // Declared ahead of the application so that messages from its construction and from
    // InstallGame are captured too.
    ScopedLogCapture log;
    if (peer) {
        options.webDriver = "curl";
        options.caFile = peer->CaFile();
    }
    Application app(options);
    GamePlatform platform;
    // Both overrides go in before InstallGame receives the platform. They send the client's
    // service and the country lookup to the same peer.
    if (peer) {
        platform.options.configOverrides.values["LibringConfig"] =
            Json{{"androidClientID", "play-client"}, {"serviceURL", peer->Origin()}}.dump();
        platform.options.configOverrides.values["GeoConfig"] = Json{{"url", peer->Url("/country/")}}.dump();
    }
    // The injector is looked up when the step runs, not when it is registered. Without one the
    // step does nothing, and the missing impression shows up in the tests' expectations.
    testing::RegisterStep(app, "show-ad", [&platform] {
        if (Injector* injector = platform.navigation.injector())
            injector->Get<IAdsModel>().TryShowAd(AdPlacement::DoubleSpin);
    });
    app.ScriptCommands().Register("wait-uploaded", [&platform](const ScriptLine& line) {
        line.ExpectArgs(0);
        // The frame counter lives in the returned step, so each use of the command in a script
        // counts from zero.
        return ScriptStep([&platform, frames = 0](ScriptContext&) mutable {
            Injector* injector = platform.navigation.injector();
            // An empty queue alone is not enough: it also holds before anything was logged. The
            // stored code and the finished upload rule out stopping too early.
            const bool done = injector && injector->Get<LibringLogger>().Count() == 0 &&
                              injector->Get<LibringAuth>().IsAuthenticated() &&
                              !injector->Get<LibringService>().IsUploading();
            // Running out of frames also ends the step as Done, at the 1201st unfinished poll (20
            // s at 60 frames a second). The script then goes on to quit, and a missing upload is
            // caught by the request counts.
            return done || ++frames > 1200 ? StepResult::Done : StepResult::Running;
        });
    });
    InstallGame(app, platform);
    run.exit = app.Run();
    for (const auto& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

// Keeps the order of the batch. A body without "data" or "eventType" throws, which fails the test.
std::vector<std::string> Types(const std::string& body) {
    std::vector<std::string> out;
    const Json parsed = Json::parse(body);
    for (const Json& e : parsed.at("data")) out.push_back(e.at("eventType").get<std::string>());
    return out;
}

TEST(LibringPlay, AFirstStartSendsInstallWithTheImpressionsInOneBatchAndARestartSendsNothingTwice) {
    const fs::path dir = testing::TestScratch("libring_play_test");
    // Both tests use the same scratch name, so a queue or access code left by an earlier run must
    // go first.
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    FaultPeer peer(dir);
    peer.Answer("/v1/auth", FaultAnswer::Ok(R"({"accessCode":"play-code"})", 200, "application/json"));
    peer.Answer("/v1/event", FaultAnswer::Ok("", 201));
    peer.Answer("/country/", FaultAnswer::Ok("DE"));

    const LibringRun first = Play(dir, "wait 5\nshow-ad\nwait 1\nshow-ad\nwait-uploaded\nquit\n", &peer);
    ASSERT_EQ(first.exit, 0) << first.log;
    ASSERT_EQ(peer.Count("/v1/auth"), 1) << first.log;
    // Asserted rather than expected, because the lines below index the first request.
    ASSERT_EQ(peer.Count("/v1/event"), 1) << first.log;
    const auto upload = peer.Requests("/v1/event")[0];
    EXPECT_EQ(Types(upload.body), (std::vector<std::string>{"ad_impression", "ad_impression", "install"}));
    EXPECT_EQ(Json::parse(upload.body).at("data")[0].at("adType"), "Rewarded");
    EXPECT_EQ(Json::parse(upload.body).at("data")[2].at("campaign"), "other");
    EXPECT_EQ(Json::parse(upload.body).at("data")[2].at("country"), "DE");
    EXPECT_NE(peer.Requests("/v1/auth")[0].body.find(R"("country":"DE")"), std::string::npos);
    EXPECT_EQ(first.log.find("play-code"), std::string::npos) << "the access code is never logged";

    // The peer outlives both runs and its counts add up, so a count still at 1 means the restart
    // sent nothing. A fixed wait leaves time for a wrong second request, where "wait-uploaded"
    // could end at once.
    const LibringRun second = Play(dir, "wait-seconds 3\nquit\n", &peer);
    ASSERT_EQ(second.exit, 0) << second.log;
    EXPECT_EQ(peer.Count("/v1/auth"), 1);
    EXPECT_EQ(peer.Count("/v1/event"), 1);
    PreferencesStore store(dir / "data" / kPreferencesFileName);
    EXPECT_EQ(store.GetString(LibringAuth::kAccessCodeKey), "play-code");
}

TEST(LibringPlay, WithoutAConfigurationNothingIsSentAndImpressionsQueue) {
    const fs::path dir = testing::TestScratch("libring_play_test");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    // No access code is ever stored here, so "wait-uploaded" would only run to its limit; a fixed
    // wait is used.
    const LibringRun run = Play(dir, "wait 5\nshow-ad\nwait 1\nshow-ad\nwait-seconds 2\nquit\n", nullptr);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_NE(run.log.find("[Libring] No client id is configured: events are only queued in this run."),
              std::string::npos);
    PreferencesStore store(dir / "data" / kPreferencesFileName);
    // One entry for each "show-ad"; a queued install would make it three.
    EXPECT_EQ(Json::parse(store.GetString(LibringLogger::kSaveKey)).at("data").size(), 2u);
    EXPECT_EQ(store.GetString(LibringAuth::kAccessCodeKey), "");
}

}  // namespace
}  // namespace vora
