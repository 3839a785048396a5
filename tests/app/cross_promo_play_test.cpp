// The cross promotion played through the game on a pinned local clock, its pictures served by a
// loopback http peer and its links caught by the null link opener: a configured game's banner shows
// in the shop, the settings and the result window once both pictures arrived, a press opens its link,
// is reported and the game is never promoted again; the interstitial offers the other game on a regained
// focus at most once a day, and the back key closes it. With the shipped empty list nothing is
// downloaded and nothing shows. Pictures of the shop's banner and of the window in en, ar and ja.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/cross_promo/cross_promo_config.hpp"
#include "economy/cross_promo/cross_promo_model.hpp"
#include "economy/spin/spin_model.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/loopback_server.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"
#include "support/spin_steps.hpp"
#include "ui/cross_promo/cross_promo_views.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

/// 15 January 2027, 10:00 local time.
constexpr int64_t kPinnedNow = ILocalClock::kUnixEpochFileTime + int64_t{1'800'007'200} * 10'000'000;

/// The pictures of the two promoted games, drawn from the SVGs beside the tests.
struct PromoArt {
    std::map<std::string, std::string> pngs;

    PromoArt() {
        const fs::path art = fs::path(VORA_SOURCE_DIR) / "tests/app/cross_promo_art";
        const fs::path out = testing::TestScratch("cross_promo_play_test") / "art";
        fs::create_directories(out);
        for (const auto& [name, width, height] :
             std::vector<std::tuple<std::string, int, int>>{{"lumen_banner", 880, 220},
                                                            {"lumen_interstitial", 760, 950},
                                                            {"orbit_banner", 880, 220},
                                                            {"orbit_interstitial", 760, 950}}) {
            const fs::path png = out / (name + ".png");
            Image::LoadSvg(art / (name + ".svg"), width, height).SavePng(png);
            pngs["/" + name + ".png"] = testing::Slurp(png);
        }
    }
};

/// Serves the pictures and counts the requests.
class PromoPeer {
public:
    explicit PromoPeer(const PromoArt& art) {
        for (const auto& [path, png] : art.pngs) {
            server_.Http().Get(path, [this, png = png](const httplib::Request&, httplib::Response& res) {
                ++requests;
                res.set_content(png, "image/png");
            });
        }
        server_.Start();
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }

    std::atomic<int> requests{0};

private:
    testing::LoopbackServer server_;
};

/// The remote configuration of two games, "Lumen" first.
std::string PromoConfigJson(const PromoPeer& peer, int randomMode = 0) {
    auto game = [&peer](const std::string& name, const std::string& stem) {
        return Json{{"gameName", name},
                    {"url", "https://store.example/" + name},
                    {"weight", 1.0},
                    {"interstitial", {{"imageUrl", peer.Url("/" + stem + "_interstitial.png")}}},
                    {"banner", {{"imageUrl", peer.Url("/" + stem + "_banner.png")}}}};
    };
    return Json{{"randomMode", randomMode},
                {"minLevelsCompleted", 5},
                {"datas", Json::array({game("Lumen", "lumen"), game("Orbit", "orbit")})},
                {"enabledPlacements", Json::array({0, 1, 2, 3})}}
        .dump();
}

struct PromoRun {
    int exit = -1;
    std::string log;
    std::vector<Json> events;
    std::vector<std::string> links;
    std::map<std::string, Json> dumps;
    std::map<std::string, std::string> answers;
};

fs::path RunDir(const std::string& name) {
    return testing::TestScratch("cross_promo_play_test") / name;
}

/// Plays `script` on a fresh data folder past the tutorials on the pinned clock in `language`, over
/// the curl web client. "configure" applies `config` as a remote change would; "refocus" loses and
/// regains the application's focus; "next-day" moves the clock a day on; "hide-windows" closes every
/// window at once; "probe window" tells whether a CrossPromoWindow is open.
PromoRun Play(const std::string& name, const std::string& script, const std::string& config,
              const std::string& language = "en") {
    const fs::path dir = RunDir(name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
        store.SetInt(SpinModel::kIsNewKey, 0);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    PromoRun run;
    ScopedLogCapture log;
    ManualLocalClock clock(kPinnedNow);
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", dir / "run.script");
    options.webDriver = "curl";
    options.linkDriver = "null";
    Application app(options);
    GamePlatform platform;
    platform.localClock = &clock;
    platform.options.language = testing::DeviceLanguageFor(language, testing::ShippedLanguages());
    InstallGame(app, platform);
    testing::RegisterStep(app, "configure", [&app, config] {
        if (Injector* injector = testing::GameInjector(app))
            injector->Get<CrossPromoConfig>().ApplyJson(config);
    });
    testing::RegisterStep(app, "refocus", [&app] {
        app.GetEngine().Loop().SetFocus(false);
        app.GetEngine().Loop().SetFocus(true);
    });
    testing::RegisterStep(app, "next-day", [&clock] { clock.AdvanceSeconds(86'400); });
    testing::RegisterStep(app, "hide-windows", [&app] {
        if (Injector* injector = testing::GameInjector(app)) injector->Get<WindowModel>().Hide();
    });
    const testing::GameProbe window = [](Application& a, GamePlatform&) {
        auto* shown = a.GetEngine().Scenes().FindObjectOfType<CrossPromoWindow>();
        return std::string(shown && shown->Object().ActiveInHierarchy() ? "open" : "closed");
    };
    const testing::GameProbe links = [](Application& a, GamePlatform&) {
        std::string opened;
        if (auto* null = dynamic_cast<NullLinkOpener*>(&a.Links()))
            for (const std::string& link : null->Opened()) opened += link + "\n";
        return opened;
    };
    const std::map<std::string, testing::GameProbe> probes = {{"window", window},
                                                              {"window-after-back", window},
                                                              {"window-again", window},
                                                              {"window-next-day", window},
                                                              {"links", links}};
    testing::RegisterProbes(app, platform, probes, run.answers);
    run.exit = app.Run();
    std::istringstream opened(run.answers["links"]);
    for (std::string link; std::getline(opened, link);) run.links.push_back(link);
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    if (fs::exists(dir / "data" / "analytics" / "events.jsonl")) {
        std::istringstream lines(testing::Slurp(dir / "data" / "analytics" / "events.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) run.events.push_back(Json::parse(line));
    }
    return run;
}

/// "name placement gameName" of every event named `name` (one of the cross promotion's), in order.
std::vector<std::string> Promotions(const PromoRun& run, const std::string& name) {
    std::vector<std::string> found;
    for (const Json& event : run.events) {
        if (event.value("event", "") != name) continue;
        const Json& p = event["parameters"];
        found.push_back(p.value("placement", "") + " " + p.value("gameName", ""));
    }
    return found;
}

bool BannerSeen(const Json& dump, const std::string& holder) {
    return testing::dump::Seen(dump, holder + "/CrossPromo/Content/Picture");
}

TEST(CrossPromoPlay, WithTheShippedEmptyListNothingIsDownloadedAndNothingShows) {
    const PromoRun run = Play("empty",
                              "wait-idle\n"
                              "tap-object Toggle.Marketplace\nwait-idle\ndump shop\n"
                              "open-window settings\nwait-idle\ndump settings\nhide-windows\nwait-idle\n"
                              "refocus\nwait-idle\nprobe window\nquit\n",
                              "");
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 2u) << run.log;
    EXPECT_FALSE(BannerSeen(run.dumps.at("shop"), "MarketplaceScreen"));
    EXPECT_FALSE(BannerSeen(run.dumps.at("settings"), "SettingsWindow"));
    EXPECT_EQ(run.answers.at("window"), "closed");
    EXPECT_EQ(run.log.find("Downloading texture"), std::string::npos) << run.log;
    EXPECT_TRUE(Promotions(run, "CrossPromoShow").empty());
}

// A day and the next with two promoted games: the banners show the kept game everywhere once its
// pictures arrived; pressed in the result window it opens its link, is reported and leaves for good;
// the interstitial then offers the other game once on the day, the back key closes it, and the next
// day offers it again.
TEST(CrossPromoPlay, BannersShowAPressOpensTheLinkAndTheInterstitialShowsOnceADay) {
    static const PromoArt art;
    PromoPeer peer(art);
    const PromoRun run = Play("day",
                              "wait-idle\n"
                              "configure\nwait-idle\n"
                              "tap-object Toggle.Marketplace\nwait-idle\ndump shop\n"
                              "open-window settings\nwait-idle\ndump settings\nhide-windows\nwait-idle\n"
                              "tap-object Toggle.Gameplay\nwait-idle\n"
                              "solve-level\nwait-idle\ndump result\n"
                              "tap-object ResultWindow/CrossPromo\nwait-idle\ndump pressed\n"
                              "hide-windows\nwait-idle\n"
                              "refocus\nwait-idle\nprobe window\ndump interstitial\n"
                              "key back\nwait-idle\nprobe window-after-back\n"
                              "refocus\nwait-idle\nprobe window-again\n"
                              "next-day\nrefocus\nwait-idle\nprobe window-next-day\n"
                              "probe links\nquit\n",
                              PromoConfigJson(peer));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 5u) << run.log;
    EXPECT_TRUE(BannerSeen(run.dumps.at("shop"), "MarketplaceScreen"));
    EXPECT_TRUE(BannerSeen(run.dumps.at("settings"), "SettingsWindow"));
    EXPECT_TRUE(BannerSeen(run.dumps.at("result"), "ResultWindow"));
    EXPECT_TRUE(
        testing::dump::Seen(run.dumps.at("interstitial"), "CrossPromoWindow/Promotion/Content/Picture"));

    // One game for every placement until it is pressed (SameForAll).
    const std::vector<std::string> shows = Promotions(run, "CrossPromoShow");
    ASSERT_GE(shows.size(), 4u) << run.log;
    const std::string kept = shows[0].substr(shows[0].find(' ') + 1);
    const std::string other = kept == "Lumen" ? "Orbit" : "Lumen";
    // The shop's banner shows when the pictures arrive and again each time the tab comes up.
    const auto firstOf = [&shows](const std::string& placement) {
        for (const std::string& show : shows)
            if (show.rfind(placement + " ", 0) == 0) return show;
        return std::string();
    };
    EXPECT_EQ(firstOf("Market"), "Market " + kept);
    EXPECT_EQ(firstOf("Settings"), "Settings " + kept);
    EXPECT_EQ(firstOf("Result"), "Result " + kept);
    const size_t pressedAt = std::find(shows.begin(), shows.end(), "Result " + kept) - shows.begin();
    // The press: reported, its link opened, and from then on only the other game shows.
    EXPECT_EQ(Promotions(run, "CrossPromoClick"), std::vector<std::string>{"Result " + kept});
    EXPECT_EQ(run.links, std::vector<std::string>{"https://store.example/" + kept});
    for (size_t i = pressedAt + 1; i < shows.size(); ++i)
        EXPECT_EQ(shows[i].substr(shows[i].find(' ') + 1), other) << shows[i];
    std::vector<std::string> interstitials;
    for (const std::string& show : shows)
        if (show.rfind("Interstitial ", 0) == 0) interstitials.push_back(show);
    EXPECT_EQ(interstitials, (std::vector<std::string>{"Interstitial " + other, "Interstitial " + other}));
    // The events the engine's back end leaves out are stored marked so.
    for (const Json& event : run.events) {
        if (event.value("event", "") == "CrossPromoShow" || event.value("event", "") == "CrossPromoTryShow") {
            EXPECT_NE(event.dump().find("EngineAnalytics"), std::string::npos) << event.dump();
        }
    }

    EXPECT_EQ(run.answers.at("window"), "open");
    EXPECT_EQ(run.answers.at("window-after-back"), "closed") << "the back key closes it";
    EXPECT_EQ(run.answers.at("window-again"), "closed") << "once a day";
    EXPECT_EQ(run.answers.at("window-next-day"), "open");
    PreferencesStore store(RunDir("day") / "data" / kPreferencesFileName);
    const Json save = Json::parse(store.GetString(CrossPromoModel::kSaveKey, "{}"));
    EXPECT_EQ(save["clickedGameNames"], Json::array({kept}));
    EXPECT_EQ(save["showDay"], 16);
}

/// The shop with a promoted game's banner and the interstitial window, in a language of each script
/// direction and of the CJK faces.
class CrossPromoPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(CrossPromoPictures, ShowTheShopBannerAndTheWindow) {
    static const PromoArt art;
    PromoPeer peer(art);
    const std::string language = GetParam();
    const fs::path dir = RunDir("pictures_" + language);
    const PromoRun run = Play(
        "pictures_" + language,
        "wait-idle\nconfigure\nwait-idle\n"
        "tap-object Toggle.Marketplace\nwait-idle\nwait-seconds 1.5\n"
        "screenshot " +
            (dir / "shop.png").string() +
            "\n"
            "refocus\nwait-idle\n"
            "screenshot " +
            (dir / "window.png").string() +
            "\n"
            "quit\n",
        // One game only, so every run pictures the same one.
        [&] {
            Json config = Json::parse(PromoConfigJson(peer));
            config["datas"].erase(1);
            return config.dump();
        }(),
        language);
    ASSERT_EQ(run.exit, 0) << run.log;
    for (const char* picture : {"shop", "window"}) {
        const std::string golden = std::string("cross_promo_") + picture + "_" + language + ".png";
        const GoldenResult result =
            CompareWithGolden(Image::LoadPng(dir / (std::string(picture) + ".png")),
                              fs::path(VORA_SOURCE_DIR) / "tests/app/golden" / golden, {8, 0.002});
        EXPECT_TRUE(result.passed) << golden << ": " << result.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CrossPromoPictures, ::testing::Values("en", "ar", "ja"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vora
