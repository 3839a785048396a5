// The install source and the country through the game: a first run offline ends with "other" after
// 10 s and no country while the lookup keeps trying; a run online stores the peer's country; a later
// run starts with both stored values at once, before any lookup has answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "app/wiring_tool.hpp"
#include "engine/core/log.hpp"
#include "engine/di/context.hpp"
#include "engine/platform/null_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/geo/geo.hpp"
#include "services/install_source/install_source_model.hpp"
#include "support/fault_peer.hpp"
#include "support/game_run.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

struct FactsRun {
    int exit = -1;
    std::string log;
    std::map<std::string, std::string> answers;
    // Lookups the null web driver was asked for (offline runs).
    int offlineLookups = 0;
};

// "probe NAME" answers "source|country|game time" of the running game.
FactsRun Play(const fs::path& dir, const std::string& script, const std::string& geoUrl,
              const std::string& webDriver, const std::string& caFile = {}) {
    std::ofstream(dir / "run.script") << script;
    FactsRun run;
    ScopedLogCapture log;
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", dir / "run.script");
    options.webDriver = webDriver;
    options.caFile = caFile;
    Application app(options);
    GamePlatform platform;
    platform.options.configOverrides.values["GeoConfig"] = R"({"url": ")" + geoUrl + R"("})";
    InstallGame(app, platform);
    const testing::GameProbe facts = [&run](Application& a, GamePlatform&) -> std::string {
        Context* context = RunningGameContext(a);
        if (!context) return "no game";
        Injector& injector = context->injectionBinder();
        if (auto* web = dynamic_cast<NullWebClient*>(&a.Web()))
            run.offlineLookups = static_cast<int>(web->Sent().size());
        return injector.Get<InstallSourceModel>().InstallSource() + "|" + injector.Get<Geo>().CountryCode() +
               "|" + std::to_string(static_cast<int>(a.GetEngine().Loop().Time().time));
    };
    const std::map<std::string, testing::GameProbe> probes = {
        {"start", facts}, {"at5", facts}, {"at11", facts}};
    testing::RegisterProbes(app, platform, probes, run.answers);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The part of a probe's answer before the first '|' (the source), between the bars (the country),
// and after the second (the whole seconds of game time).
std::string Field(const std::string& answer, int index) {
    size_t begin = 0;
    for (int i = 0; i < index; ++i) begin = answer.find('|', begin) + 1;
    const size_t end = answer.find('|', begin);
    return answer.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TEST(InstallSourcePlay, AFirstRunOfflineEndsWithOtherAndALaterRunStartsWithTheStoredValues) {
    const fs::path dir = testing::TestScratch("install_source_play_test");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    testing::FaultPeer peer(dir);
    peer.Answer("/country/", testing::FaultAnswer::Ok("DE\n"));

    // First run, no network: the source is decided after 10 s of game time, the country stays empty.
    const std::string first =
        "wait-idle\nprobe start\nwait-seconds 5\nprobe at5\nwait-seconds 6\nprobe at11\n";
    const FactsRun offline = Play(dir, first, peer.Url("/country/"), "null");
    ASSERT_EQ(offline.exit, 0) << offline.log;
    ASSERT_EQ(offline.answers.size(), 3u) << offline.log;
    const int startedAt = std::stoi(Field(offline.answers.at("start"), 2));
    ASSERT_LT(startedAt, 5) << "the game took too long to settle for the 10 s to be seen";
    EXPECT_EQ(Field(offline.answers.at("start"), 0), "");
    EXPECT_EQ(Field(offline.answers.at("at5"), 0), "");
    EXPECT_EQ(Field(offline.answers.at("at11"), 0), "other");
    EXPECT_EQ(Field(offline.answers.at("at11"), 1), "");
    EXPECT_EQ(Count(offline.log, "[InstallSource] Install Source set: other"), 1) << offline.log;
    // The lookup kept trying, backing off: at 0, ~1, ~3, ~7 s (and ~15 s beyond the run).
    EXPECT_GE(offline.offlineLookups, 3);
    EXPECT_LE(offline.offlineLookups, 6);
    EXPECT_TRUE(peer.Requests().empty());

    // Online: the peer's country is stored; the source is read back and not decided again.
    FactsRun online = Play(dir, "wait-idle\nprobe start\nwait-seconds 2\nprobe at5\n", peer.Url("/country/"),
                           "curl", peer.CaFile());
    ASSERT_EQ(online.exit, 0) << online.log;
    EXPECT_EQ(Field(online.answers.at("start"), 0), "other");
    EXPECT_EQ(Field(online.answers.at("at5"), 1), "DE");
    EXPECT_EQ(Count(online.log, "[InstallSource] Install Source set from save: other"), 1) << online.log;
    EXPECT_EQ(Count(online.log, "[InstallSource] Install Source set: other"), 0) << online.log;
    ASSERT_GE(peer.Count("/country/"), 1);
    EXPECT_EQ(peer.Requests("/country/")[0].method, "GET");
    {
        PreferencesStore stored(dir / "data" / kPreferencesFileName);
        EXPECT_EQ(stored.GetString(Geo::kCountryKey, ""), "DE");
        EXPECT_EQ(stored.GetString(InstallSourceModel::kInstallSourceKey, ""), "other");
    }

    // A later run without network has both at once, the country before any lookup could answer.
    FactsRun later = Play(dir, "probe start\nwait-idle\nprobe at5\n", peer.Url("/country/"), "null");
    ASSERT_EQ(later.exit, 0) << later.log;
    const std::string& firstLook =
        later.answers.at("start") == "no game" ? later.answers.at("at5") : later.answers.at("start");
    EXPECT_EQ(Field(firstLook, 0), "other");
    EXPECT_EQ(Field(firstLook, 1), "DE");
    EXPECT_EQ(Field(later.answers.at("at5"), 1), "DE");
}

TEST(InstallSourcePlay, WithNoAddressNoLookupIsSentAndTheGameSaysSoOnce) {
    const fs::path dir = testing::TestScratch("install_source_play_test");
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    FactsRun run = Play(dir, "wait-idle\nwait-seconds 3\nprobe at5\n", "", "null");
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(Count(run.log, "[Geo] No country lookup address is configured; the stored country stays."), 1)
        << run.log;
    EXPECT_EQ(Field(run.answers.at("at5"), 1), "");
}

}  // namespace
}  // namespace vora
