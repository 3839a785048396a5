// The pack screens and the result window as a player meets them: the game's own composition runs
// in this process from a script, "dump NAME" lines write what the interface draws (dump-ui) and
// "probe NAME" lines record what the test asks at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/level_view_factory.hpp"
#include "progression/screens/level_button.hpp"
#include "support/game_run.hpp"
#include "support/run_process.hpp"
#include "ui/kit/panel_palette.hpp"

namespace vora {
namespace {

using Probe = std::function<std::string(Application&, Engine&)>;

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::map<std::string, Json> dumps;
    std::string log;
};

struct Play {
    std::string name;
    std::string size = "540x960";
    /// The save's "LevelPacks.Save" record; none starts a fresh save.
    std::optional<Json> save;
    std::string script;
    std::map<std::string, Probe> probes;
};

Play Game(std::string name, std::string script, std::optional<Json> save = std::nullopt,
          std::string size = "540x960") {
    Play play;
    play.name = std::move(name);
    play.script = std::move(script);
    play.save = std::move(save);
    play.size = std::move(size);
    return play;
}

GameRun PlayGame(const Play& play) {
    const auto dir = testing::TestScratch("screens_play_test") / play.name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    if (play.save) {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", play.save->dump());
    }
    // "dump NAME" becomes a dump-ui line into the scratch folder.
    const testing::DumpingScript script = testing::WithDumps(play.script, dir);
    const auto file = dir / "run.script";
    std::ofstream(file) << script.text;

    GameRun run;
    ScopedLogCapture log;
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", file);
    const auto x = play.size.find('x');
    options.width = std::stoi(play.size.substr(0, x));
    options.height = std::stoi(play.size.substr(x + 1));
    Application app(options);
    GamePlatform platform;
    InstallGame(app, platform);
    app.ScriptCommands().Register("probe", [&play, &run, &app](const ScriptLine& scriptLine) {
        scriptLine.ExpectArgs(1);
        const std::string what = scriptLine.args[0];
        const auto found = play.probes.find(what);
        if (found == play.probes.end()) throw ScriptError("no probe '" + what + "'");
        const Probe probe = found->second;
        return ScriptStep([probe, what, &run, &app](ScriptContext& context) {
            run.probes[what] = probe(app, context.GetEngine());
            return StepResult::Done;
        });
    });
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(script, dir);
    return run;
}

/// A save of the first pack with its first `completed` levels won; `packs` packs open. A wholly won
/// pack 1 (30 levels) has had its reward.
Json SaveWith(int completed, int packs = 1) {
    Json list = Json::array();
    for (int p = 0; p < packs; ++p) {
        Json levels = Json::array();
        for (int i = 0; i < (p == 0 ? completed : 0); ++i)
            levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
        list.push_back(
            {{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", p == 0 && completed >= 30}});
    }
    return {{"packs", list}};
}

/// A save with every shipped pack open, each of the first `packs` wholly won (their sizes in
/// `levels`) and the first `done` levels of the next one won: the game resumes at the level after.
Json SaveThrough(const std::vector<int>& levels, int packs, int done) {
    Json list = Json::array();
    for (int p = 0; p < static_cast<int>(levels.size()); ++p) {
        Json won = Json::array();
        const int count = p < packs ? levels[static_cast<size_t>(p)] : (p == packs ? done : 0);
        for (int i = 0; i < count; ++i) won.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
        list.push_back({{"levels", won}, {"isUnlocked", true}, {"rewardClaimed", true}});
    }
    return {{"packs", list}};
}

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px <= Right() && py >= y && py <= Bottom(); }
};

Box BoxOf(const Json& o) {
    const Json& r = o["rect"];
    return {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
}

/// The first drawn object whose path ends with `end` (and contains `within`).
const Json* Find(const Json& dump, const std::string& end, const std::string& within = "") {
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.ends_with(end) && path.find(within) != std::string::npos) return &o;
    }
    return nullptr;
}

std::vector<const Json*> FindAll(const Json& dump, const std::string& end, const std::string& within = "") {
    std::vector<const Json*> found;
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.ends_with(end) && path.find(within) != std::string::npos) found.push_back(&o);
    }
    return found;
}

Color ColorOf(const std::string& hex) {
    auto byte = [&](int i) { return static_cast<uint8_t>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Color Over(Color below, Color above, float alpha) {
    const float a = alpha * above.a / 255.0f;
    return MixOpaque(below, above.WithAlpha(255), std::clamp(a, 0.0f, 1.0f));
}

/// What is drawn under the centre of `objects[index]`: the plain panels before it in drawing order,
/// blended in that order.
Color BackgroundOf(const Json& objects, std::size_t index) {
    const Box box = BoxOf(objects[index]);
    const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    Color shown = Color::Black();
    for (std::size_t i = 0; i < index; ++i) {
        const Json& o = objects[i];
        if (!o.contains("color") || o.contains("text") || o.contains("sprite")) continue;
        if (!BoxOf(o).Contains(cx, cy)) continue;
        shown = Over(shown, ColorOf(o["color"]), o["alpha"].get<float>());
    }
    return shown;
}

/// Every text (and every icon when `iconRatio` is above 0) drawn under `within` whose contrast on
/// its background is below 4.5 (icons: `iconRatio`), one line each.
std::vector<std::string> ContrastFailures(const Json& dump, const std::string& within,
                                          float iconRatio = 0.0f) {
    std::vector<std::string> failures;
    const Json& objects = dump["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json& o = objects[i];
        const std::string path = o["path"];
        if (path.find(within) == std::string::npos || !o.contains("color")) continue;
        const bool text = o.contains("text");
        const bool icon =
            !text && o.contains("sprite") && std::string(o["sprite"]).find("icon_") != std::string::npos;
        if (!text && !(icon && iconRatio > 0)) continue;
        const Box box = BoxOf(o);
        if (box.width < 1 || box.height < 1 || o["alpha"].get<float>() < 0.05f) continue;
        const Color background = BackgroundOf(objects, i);
        const Color shown = Over(background, ColorOf(o["color"]), o["alpha"].get<float>());
        const float ratio = ContrastRatio(shown, background);
        const float needed = text ? 4.5f : iconRatio;
        if (ratio < needed) {
            std::ostringstream line;
            line << path << " '" << o.value("text", o.value("sprite", "")) << "' " << std::string(o["color"])
                 << " on #" << std::hex << int{background.r} << int{background.g} << int{background.b}
                 << std::dec << ": " << ratio << ":1";
            failures.push_back(line.str());
        }
    }
    return failures;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

/// The shipped colour of pack `pack`, as the game rounds it.
Color PackColor(int pack) {
    const Json packs = Json::parse(
        testing::Slurp(std::filesystem::path(VORA_SOURCE_DIR) / "assets/levelpacks/levelpacks.json"));
    const Json& c = packs["levelPacks"][pack]["color"];
    auto channel = [&](const char* k) {
        return static_cast<uint8_t>(std::lround(c[k].get<float>() * 255.0f));
    };
    return {channel("r"), channel("g"), channel("b"), 255};
}

constexpr const char* kListFace = "/LevelPack/Card";

// Winning a pack's last level pauses the cards' refresh while the pack's reward window is up: every
// card still shows a whole face, readable on its colour; and so does the next pack's level list after.
TEST(ScreensPlay, AFinishedPackLeavesEveryCardAndTheLevelListWithAWholeFace) {
    const GameRun run =
        PlayGame(Game("pack_end",
                      "wait-idle\nsolve-level\nwait-idle\ntap-object Continue\nwait-idle\n"
                      "dump packs\nwait-seconds 6.5\ntap-object LevelPackRewardWindow/Continue\n"
                      "wait-seconds 2\nwait-idle\ntap-object Toggle.LevelPacks\nwait-idle\n"
                      "tap-pack 1\nwait-idle\ndump list\nquit\n",
                      SaveWith(29)));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 2u) << run.log;
    const Json& list = run.dumps.at("list");
    const Json* face = Find(list, kListFace);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(std::string((*face)["color"]), "#ffffffff") << "the level list's card has no colour";
    const Color packColor = PackColor(1);
    EXPECT_EQ(ColorOf((*face)["color"]), packColor) << "pack 2 is open";
    const Json* title = Find(list, "/LevelPack/Card/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "Copper Trails");
    EXPECT_EQ(Join(ContrastFailures(list, "/LevelPack/", 3.0f)), "");
    const Json* close = Find(list, "/LevelPack/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_GE(ContrastRatio(ColorOf((*close)["color"]), packColor), 3.0f) << "the close button must show";

    const Json& packs = run.dumps.at("packs");
    for (const Json* card : FindAll(packs, "/PackCard", "/PackList/"))
        EXPECT_NE(std::string((*card)["color"]), "#ffffffff") << (*card)["path"];
    EXPECT_EQ(Join(ContrastFailures(packs, "/PackList/", 3.0f)), "");
}

// Every text of the pack screens, the bars, the result windows and the settings reads at 4.5:1 on what is
// drawn under it: every pack colour open and locked, the level lists, results with and without stars.
TEST(ScreensPlay, EveryTextReadsOnItsBackground) {
    std::string openScript = "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ndump packs\n";
    // The lists of the cards on the first screen; the pack list's dump holds every card.
    for (int pack = 0; pack < 3; ++pack)
        // The level buttons fade in one after another as the list fills.
        openScript += "tap-pack " + std::to_string(pack) + "\nwait-idle\nwait-seconds 1.5\ndump list" +
                      std::to_string(pack) + "\ntap-object LevelPack/Close\nwait-idle\n";
    openScript += "quit\n";
    const GameRun open = PlayGame(Game("contrast_open", openScript, SaveWith(8, 9)));
    ASSERT_EQ(open.exit, 0) << open.log;
    ASSERT_EQ(open.dumps.size(), 4u) << open.log;
    for (const auto& [name, dump] : open.dumps) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Join(ContrastFailures(dump, "MainCanvas/", 3.0f)), "");
    }

    // A fresh save: a tutorial's result, locked cards once the tutorials are done (they keep the tab
    // bar hidden), a result with stars (1-8) of each kind.
    std::string freshScript = "wait-idle\nsolve-level\nwait-idle\ndump tutorial\n";
    for (int level = 0; level < 8; ++level)
        freshScript +=
            (level ? "solve-level\nwait-idle\n" : "") + std::string("tap-object Continue\nwait-idle\n");
    freshScript +=
        "tap-object Toggle.LevelPacks\nwait-idle\ndump packs\n"
        "tap-object Settings\nwait-idle\ndump settings\ntap-object Sound\nwait-idle\ndump "
        "settings_off\nquit\n";
    const GameRun fresh = PlayGame(Game("contrast_fresh", freshScript));
    ASSERT_EQ(fresh.exit, 0) << fresh.log;
    const GameRun stars = PlayGame(Game("contrast_stars",
                                        "wait-idle\ntap-tile 2\ntap-tile 3\nwait-idle\ndump one_star\n"
                                        "tap-object Restart\nwait-idle\nsolve-level\n"
                                        "wait-idle\ndump all_stars\nquit\n",
                                        SaveWith(7)));
    ASSERT_EQ(stars.exit, 0) << stars.log;
    for (const GameRun* run : {&fresh, &stars})
        for (const auto& [name, dump] : run->dumps) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Join(ContrastFailures(dump, "")), "");
        }
}

// The pack list and the level list fill the space between the top and the bottom bar at any size.
TEST(ScreensPlay, ThePackScreensFillTheSpaceBetweenTheBars) {
    for (const char* size : {"540x960", "768x1024", "1080x1920"}) {
        SCOPED_TRACE(size);
        const GameRun run = PlayGame(Game(std::string("fill_") + size,
                                          "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ndump packs\n"
                                          "tap-pack 0\nwait-idle\ndump list\nquit\n",
                                          SaveWith(8), size));
        ASSERT_EQ(run.exit, 0) << run.log;
        const Json& packs = run.dumps.at("packs");
        const Json* list = Find(packs, "LevelPacksScreen/PackList");
        const Json* header = Find(packs, "LevelPacksScreen/Header");
        const Json* top = Find(packs, "Bars/TopBar");
        const Json* bottom = Find(packs, "Bars/BottomBar");
        ASSERT_TRUE(list && header && top && bottom);
        // The band of the puzzle of the day under the top bar, the pack list from it to the bottom bar.
        const Box area = BoxOf(*list);
        const Box band = BoxOf(*header);
        EXPECT_NEAR(band.y, BoxOf(*top).Bottom(), 1.5f);
        EXPECT_NEAR(area.y, band.Bottom(), 1.5f);
        EXPECT_NEAR(area.Bottom(), BoxOf(*bottom).y, 1.5f);
        // The cards the list shows reach both of its edges.
        float highest = area.Bottom(), lowest = area.y;
        for (const Json* card : FindAll(packs, "/PackCard", "/PackList/")) {
            const Box box = BoxOf(*card);
            if (box.Bottom() < area.y || box.y > area.Bottom()) continue;
            highest = std::min(highest, box.y);
            lowest = std::max(lowest, box.Bottom());
        }
        // No more than a card's spacing is left free at either edge.
        EXPECT_LE(highest, area.y + area.height * 0.05f) << "space above the cards";
        EXPECT_GE(lowest, area.Bottom() - area.height * 0.05f) << "space below the cards";

        // The open level list stays inside the same space and uses most of it.
        const Json* panel = Find(run.dumps.at("list"), "LevelPacksScreen/LevelPack");
        ASSERT_NE(panel, nullptr);
        const Box box = BoxOf(*panel);
        // It covers the band of the puzzle of the day too.
        EXPECT_GE(box.y, band.y - 1);
        EXPECT_LE(box.Bottom(), area.Bottom() + 1);
        EXPECT_GE(box.height, (area.Bottom() - band.y) * 0.9f);
    }
}

/// The result window's objects: its root, the currency's coin and amount.
struct ResultView {
    Box window, coin, amount;
    bool stars = false;
    bool currency = false;
    std::string amountText;
};

ResultView ResultOf(const Json& dump) {
    ResultView view;
    const Json* coin = Find(dump, "/Currency/Coin", "Windows/");
    const Json* amount = Find(dump, "/Currency/Amount", "Windows/");
    const Json* name = Find(dump, "/LevelName", "Windows/");
    if (!name) return view;
    const std::string path = (*name)["path"];
    const std::string root = path.substr(0, path.size() - std::string("/LevelName").size());
    if (const Json* window = Find(dump, root)) view.window = BoxOf(*window);
    view.stars = Find(dump, root + "/Stars/Star1") != nullptr;
    if (coin && amount) {
        view.currency = true;
        view.coin = BoxOf(*coin);
        view.amount = BoxOf(*amount);
        view.amountText = amount->value("text", "");
    }
    return view;
}

// A level without stars (a tutorial) gets a compact window without the star arc; the reward sits
// centred under the level name.
TEST(ScreensPlay, AResultWithoutStarsIsCompactAndItsRewardCentred) {
    const GameRun run = PlayGame(Game("result",
                                      "wait-idle\nsolve-level\nwait-idle\ndump stars\n"
                                      "tap-object Continue\nwait-idle\n"
                                      "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\nwait-idle\n"
                                      "tap-level 0\nwait-idle\nsolve-level\nwait-idle\ndump tutorial\nquit\n",
                                      SaveWith(7)));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 2u) << run.log;
    const ResultView stars = ResultOf(run.dumps.at("stars"));
    const ResultView tutorial = ResultOf(run.dumps.at("tutorial"));
    ASSERT_GT(stars.window.height, 0);
    ASSERT_GT(tutorial.window.height, 0);
    EXPECT_TRUE(stars.stars);
    EXPECT_FALSE(tutorial.stars) << "a tutorial has no stars to show";
    EXPECT_LT(tutorial.window.height, stars.window.height * 0.65f) << "no tall empty panel";

    // The reward of the starred win: the coin and the amount sit centred together, the amount's
    // box no wider than its text.
    ASSERT_TRUE(stars.currency);
    const float centre = stars.window.x + stars.window.width / 2;
    EXPECT_NEAR((stars.coin.x + stars.amount.Right()) / 2, centre, 2.0f);
    const float em = 72.0f * stars.window.width / 960.0f;
    EXPECT_LE(stars.amount.width, em * 0.75f * static_cast<float>(stars.amountText.size()))
        << "'" << stars.amountText << "' starts left of its box";
}

std::string LevelButtonState(Engine& engine, int level) {
    for (LevelButton* button : engine.Scenes().FindObjectsOfType<LevelButton>(true)) {
        if (button->Object().IsDestroyed() || button->packID != 0 || button->levelID != level) continue;
        const auto* rt = button->Object().GetComponent<RectTransform>();
        return rt ? std::to_string(rt->AnchoredPosition().x) : "no rect";
    }
    return "none";
}

int PlayingSounds(Application& app) {
    return app.Audio().SourceCount() - app.Audio().FreeSourceCount();
}

// The level list shows earned and missing stars apart at a readable size, rings the loaded level,
// and answers a tap on a locked level with a shake and a sound.
TEST(ScreensPlay, LevelButtonsShowStarsTheLoadedLevelAndRefuseLockedLevels) {
    const int locked = 12;
    // Where the locked button is, frame by frame, for a fifth of a second after the tap.
    std::string shakeLines;
    for (int frame = 0; frame < 12; ++frame) shakeLines += "probe shaken\nwait 1\n";
    // 1-8 won with one of its stars missing, then the list of pack 1.
    Play play = Game("level_buttons",
                     "wait-idle\ntap-tile 2\ntap-tile 3\nwait-idle\ntap-object RestartVariant/Continue\n"
                     "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\nwait-idle\ndump list\n"
                     "probe rest\nprobe quiet\ntap-level " +
                         std::to_string(locked) + "\n" + shakeLines +
                         "probe sounding\nwait-seconds 1\nprobe after\nquit\n",
                     SaveWith(7));
    std::vector<float> shaken;
    auto position = [locked](Application&, Engine& e) { return LevelButtonState(e, locked); };
    auto track = [&shaken, locked](Application&, Engine& e) {
        shaken.push_back(std::stof(LevelButtonState(e, locked)));
        return std::string();
    };
    auto sounds = [](Application& a, Engine&) { return std::to_string(PlayingSounds(a)); };
    play.probes = {
        {"rest", position}, {"shaken", track}, {"after", position}, {"quiet", sounds}, {"sounding", sounds}};
    const GameRun run = PlayGame(play);
    ASSERT_EQ(run.exit, 0) << run.log;
    const Json& list = run.dumps.at("list");
    const float scale = list["screen"]["width"].get<float>() / 1080.0f;

    // 1-8 has two stars, one earned.
    std::vector<const Json*> slots;
    for (const Json* slot : FindAll(list, "", "/LevelPack/"))
        if ((*slot)["path"].get<std::string>().find("/Stars/Star") != std::string::npos)
            slots.push_back(slot);
    ASSERT_FALSE(slots.empty()) << "level buttons show their stars one by one";
    int earned = 0, missing = 0;
    std::string earnedColor, missingColor;
    for (const Json* slot : slots) {
        const Box box = BoxOf(*slot);
        EXPECT_GE(box.width, 44 * scale) << (*slot)["path"];
        const std::string sprite = slot->value("sprite", "");
        if (sprite.find("icon_star_filled") != std::string::npos) {
            ++earned;
            earnedColor = (*slot)["color"];
        } else if (sprite.find("icon_star_empty") != std::string::npos) {
            ++missing;
            missingColor = (*slot)["color"];
        }
    }
    EXPECT_EQ(earned, 1);
    EXPECT_GE(missing, 1);
    EXPECT_NE(earnedColor, missingColor);

    // The loaded level (1-9 after 1-8) has a ring well outside its button.
    // The ring is drawn first among its button's parts, right after the button's own panel.
    const Json* ring = nullptr;
    const Json* ringed = nullptr;
    const Json* last = nullptr;
    int rings = 0;
    for (const Json& o : list["objects"]) {
        const std::string path = o["path"];
        if (path.find("/LevelPack/") == std::string::npos) continue;
        if (path.ends_with("/LevelButton")) last = &o;
        if (path.ends_with("LevelButton/Active")) {
            ++rings;
            ring = &o;
            ringed = last;
        }
    }
    ASSERT_EQ(rings, 1);
    ASSERT_NE(ringed, nullptr);
    EXPECT_GE(BoxOf(*ringed).x - BoxOf(*ring).x, 7.5f) << "a ring of at least 8 pixels at 540x960";

    // The locked level shakes and comes back; a sound plays past the click's own length.
    ASSERT_NE(run.probes.at("rest"), "none");
    const float rest = std::stof(run.probes.at("rest"));
    float farthest = 0.0f;
    for (float x : shaken) farthest = std::max(farthest, std::abs(x - rest));
    EXPECT_GT(farthest, 5.0f) << "the locked level does not shake";
    EXPECT_FLOAT_EQ(std::stof(run.probes.at("after")), std::stof(run.probes.at("rest")));
    EXPECT_GT(std::stoi(run.probes.at("sounding")), std::stoi(run.probes.at("quiet")));
    EXPECT_EQ(run.log.find("Loading level 1-13"), std::string::npos) << "a locked level does not load";
}

/// What each level button of a dumped level list shows, in the list's order: "won" (its tick),
/// "next" (open, not won: a face lighter than the won ones'), "locked" (its lock), with the
/// button's box; a button showing none or two of them is "unclear".
struct ButtonLook {
    std::string state;
    std::string number;
    Box box;
};

std::vector<ButtonLook> LevelButtonLooks(const Json& dump) {
    std::vector<ButtonLook> looks;
    struct Parts {
        bool won = false, lock = false;
        std::string face, number;
        Box box;
    };
    std::vector<Parts> parts;
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.find("/LevelPack/Levels/") == std::string::npos) continue;
        if (path.ends_with("/LevelButton")) {
            parts.push_back({});
            parts.back().box = BoxOf(o);
        }
        if (parts.empty()) continue;
        if (path.ends_with("LevelButton/Normal/Won")) parts.back().won = true;
        if (path.ends_with("LevelButton/Lock")) parts.back().lock = true;
        if (path.ends_with("LevelButton/Normal")) parts.back().face = o["color"];
        if (path.ends_with("LevelButton/Normal/Number")) parts.back().number = o.value("text", "");
    }
    std::string wonFace;
    for (const Parts& p : parts)
        if (p.won) wonFace = p.face;
    for (const Parts& p : parts) {
        const bool next = !p.won && !p.lock && !p.face.empty() &&
                          RelativeLuminance(ColorOf(p.face)) >
                              RelativeLuminance(ColorOf(wonFace.empty() ? "#000000ff" : wonFace)) + 0.2f;
        const int shown = (p.won ? 1 : 0) + (p.lock ? 1 : 0) + (next ? 1 : 0);
        std::string state = shown != 1 ? "unclear" : p.won ? "won" : p.lock ? "locked" : "next";
        looks.push_back({state, p.number, p.box});
    }
    return looks;
}

// The level list tells won, next and locked levels apart at a glance (a won level without stars
// is not taken for one never played), shows whole rows and half of the next so the player sees it
// scrolls, and keeps the close button off the card's medal. A finished pack is compared with its
// golden picture.
TEST(ScreensPlay, TheLevelListTellsWonNextAndLockedLevelsApart) {
    const auto dir = testing::TestScratch("screens_play_test") / "finished_pack_shot";
    std::filesystem::create_directories(dir);
    // The pack list settles on the pack being played; a drag brings pack 1's card up from the foot.
    const std::string open =
        "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\nwait-seconds 1\n"
        "down 270 600\nwait 1\nmove 270 500\nwait 1\nmove 270 400\nwait 1\nmove 270 300\nwait 1\nup 270 300\n"
        "wait-seconds 1\ntap-pack 0\nwait-idle\nwait-seconds 1.5\n";
    // A taller window spreads the rows again for its viewport.
    const GameRun partway = PlayGame(Game(
        "level_states", open + "dump list\nresize 540 1000\nwait 3\ndump resized\nquit\n", SaveWith(10)));
    const GameRun finished = PlayGame(
        Game("finished_pack", open + "dump list\nscreenshot " + (dir / "list.png").string() + "\nquit\n",
             SaveWith(30, 2)));
    ASSERT_EQ(partway.exit, 0) << partway.log;
    ASSERT_EQ(finished.exit, 0) << finished.log;

    // 1-10 won, 1-11 the next, the rest locked; in the finished pack every level is won.
    const std::vector<ButtonLook> looks = LevelButtonLooks(partway.dumps.at("list"));
    ASSERT_EQ(looks.size(), 30u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string expected = i < 10 ? "won" : i == 10 ? "next" : "locked";
        EXPECT_EQ(looks[i].state, expected) << "level " << i + 1;
        if (expected != "locked") {
            EXPECT_EQ(looks[i].number, std::to_string(i + 1));
        }
    }
    const std::vector<ButtonLook> done = LevelButtonLooks(finished.dumps.at("list"));
    ASSERT_EQ(done.size(), 30u);
    for (std::size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i].state, "won") << "level " << i + 1;
    EXPECT_EQ(Join(ContrastFailures(partway.dumps.at("list"), "/LevelPack/", 3.0f)), "");

    // Whole rows, then one row cut about in half by the viewport's foot, before and after a resize.
    for (const char* name : {"list", "resized"}) {
        SCOPED_TRACE(name);
        const Json& list = partway.dumps.at(name);
        const Json* viewport = Find(list, "/LevelPack/Levels");
        ASSERT_NE(viewport, nullptr);
        const float foot = BoxOf(*viewport).Bottom();
        std::vector<float> cut;
        for (const ButtonLook& look : LevelButtonLooks(list))
            if (look.box.y < foot && look.box.Bottom() > foot)
                cut.push_back((foot - look.box.y) / look.box.height);
        ASSERT_EQ(cut.size(), 5u) << "one row of five is cut by the viewport";
        EXPECT_GE(cut.front(), 0.3f);
        EXPECT_LE(cut.front(), 0.7f);
    }

    // The close button and the medal of the finished pack do not overlap.
    const Json& full = finished.dumps.at("list");
    const Json* close = Find(full, "/LevelPack/Close");
    const Json* medal = Find(full, "/LevelPack/Card/Medal");
    ASSERT_TRUE(close && medal);
    const Box c = BoxOf(*close), m = BoxOf(*medal);
    EXPECT_TRUE(c.Bottom() <= m.y || m.Bottom() <= c.y || c.Right() <= m.x || m.Right() <= c.x)
        << "the close button lies over the medal";

    const GoldenResult result = CompareWithGolden(
        Image::LoadPng(dir / "list.png"),
        std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden/play_level_list_finished.png",
        GoldenTolerance{8, 0.002});
    EXPECT_TRUE(result.passed) << result.message;
}

// The hint button sits between the board's area and the bottom bar at any size, and its texts read
// on its plate (its call to action lights the rim around the plate, never the plate).
TEST(ScreensPlay, TheHintButtonSitsUnderTheBoardAndReadsOnItsPlate) {
    for (const std::string size : {"540x960", "1080x1920", "720x1280"}) {
        SCOPED_TRACE(size);
        const GameRun run =
            PlayGame(Game("hint_button_" + size, "wait-idle\ndump rest\nquit\n", SaveWith(8), size));
        ASSERT_EQ(run.exit, 0) << run.log;
        ASSERT_EQ(run.dumps.size(), 1u) << run.log;
        for (const auto& [name, dump] : run.dumps) {
            const Json* button = Find(dump, "/HintsButton");
            const Json* board = Find(dump, "/GameplaySafeArea");
            const Json* bar = Find(dump, "/Bars/BottomBar");
            ASSERT_TRUE(button && board && bar);
            EXPECT_GE(BoxOf(*button).y, BoxOf(*board).Bottom()) << "the button overlaps the board";
            EXPECT_LE(BoxOf(*button).Bottom(), BoxOf(*bar).y) << "the button overlaps the tab bar";
            const Json* price = Find(dump, "HintsButton/Plate/Price/Amount");
            ASSERT_NE(price, nullptr);
            EXPECT_EQ((*price)["text"], "100");
            EXPECT_EQ(Join(ContrastFailures(dump, "/HintsButton/", 3.0f)), "");
        }
    }
}

// "X Y W H" of the shown board in the screen's pixels (its tiles' cells seen by the gameplay camera),
// then "| X Y W H" of the room it was laid out in.
std::string BoardAndRoom(Application&, Engine& engine) {
    auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    const LevelViewFactory* factory = LevelViewFactory::Instance();
    if (!level || level->tiles.empty() || !factory || !factory->gameplayCamera) return "none";
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const auto& [id, tile] : level->tiles)
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}}) {
            const FPoint p =
                factory->gameplayCamera->WorldToScreenPoint(tile->transform->TransformPoint(corner));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    const Rect room = GameplayViewHost::Current().SafeArea();
    std::ostringstream out;
    out << left << " " << top << " " << right - left << " " << bottom - top << " | " << room.x << " "
        << room.y << " " << room.w << " " << room.h;
    return out.str();
}

// The largest shipped board (9 by 12 cells, the last level of the last pack) takes the room between
// the top row and the button band: on a phone's shape it keeps at least nine tenths of the width a
// board filling the screen's width has, and on any shape it stays inside that room.
TEST(ScreensPlay, TheLargestBoardFillsTheRoomBetweenTheTopRowAndTheButtons) {
    const std::vector<int> sizes = {30, 25, 25, 25, 25, 25, 25, 25, 25};
    struct Case {
        std::string size;
        float minShare;  ///< of the screen's width; 0 where the height limits it by design
    };
    for (const Case& c : {Case{"1080x1920", 0.9f}, Case{"540x960", 0.9f}, Case{"1280x720", 0.0f}}) {
        SCOPED_TRACE(c.size);
        Play play = Game("largest_board_" + c.size, "wait-idle\nprobe board\ndump hud\nquit\n",
                         SaveThrough(sizes, 8, 24), c.size);
        play.probes = {{"board", BoardAndRoom}};
        const GameRun run = PlayGame(play);
        ASSERT_EQ(run.exit, 0) << run.log;
        ASSERT_NE(run.log.find("Loading level 9-25"), std::string::npos) << run.log;
        std::istringstream probe(run.probes.at("board"));
        Box board, room;
        std::string bar;
        probe >> board.x >> board.y >> board.width >> board.height >> bar >> room.x >> room.y >> room.width >>
            room.height;
        ASSERT_EQ(bar, "|") << run.probes.at("board");
        const Json& hud = run.dumps.at("hud");
        const float screenWidth = hud["screen"]["width"].get<float>();
        EXPECT_GE(board.width, c.minShare * screenWidth) << "board " << board.width << " of " << screenWidth;
        EXPECT_NEAR(board.width / board.height, 9.0f / 12.0f, 0.01f) << "the board keeps its shape";
        // Inside the room it was laid out in, with a pixel for rounding.
        EXPECT_GE(board.x, room.x - 1);
        EXPECT_GE(board.y, room.y - 1);
        EXPECT_LE(board.Right(), room.Right() + 1);
        EXPECT_LE(board.Bottom(), room.Bottom() + 1);
        // The room is the space between the top row and the buttons, nearly all of it.
        const Json* row = Find(hud, "/GameplayUI/TopRow");
        const Json* hint = Find(hud, "/HintsButton");
        const Json* undo = Find(hud, "/UndoButton");
        const Json* area = Find(hud, "/GameplaySafeArea");
        ASSERT_TRUE(row && hint && undo && area);
        const Box drawnRoom = BoxOf(*area);
        // The buttons' top: the row of undo and redo over the hint button.
        const float buttonsTop = std::min(BoxOf(*hint).y, BoxOf(*undo).y);
        EXPECT_GE(drawnRoom.y, BoxOf(*row).Bottom() - 1) << "the board runs under the top row";
        EXPECT_LE(drawnRoom.Bottom(), buttonsTop + 1) << "the board runs under the buttons";
        EXPECT_LE(buttonsTop - BoxOf(*row).Bottom() - drawnRoom.height, 0.05f * drawnRoom.height)
            << "the room leaves space unused between the bands";
        EXPECT_GE(std::max(board.width / room.width, board.height / room.height), 0.99f)
            << "the board fills its room along one side";
    }
}

}  // namespace
}  // namespace vora
