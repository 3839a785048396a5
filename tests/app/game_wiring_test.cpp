// The game's own composition, run in this process from a script: what the player does reaches the
// features through the senders the game has, not through signals a test dispatches by hand. A
// "probe NAME" script line records what the test wants to know at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_dump.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/framework_camera.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/flow/gameplay_view.hpp"
#include "gameplay/views/destination_tile_view.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/source_tile_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "ui/kit/panel_palette.hpp"

namespace vora {
namespace {

using testing::SaveWithLevelsDone;

using Probe = testing::GameProbe;
/// Reads the running engine; also what `everyFrame` asks after each frame.
using FrameProbe = std::function<std::string(Engine&)>;

// A probe that needs only the engine.
Probe OnEngine(FrameProbe read) {
    return [read](Application& app, GamePlatform&) { return read(app.GetEngine()); };
}

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    /// What `everyFrame` said after each frame's updates.
    std::vector<std::string> frames;
    std::string log;
};

// Plays `script` in the game, headless at 540x960 on a fresh save (or on `save` as the packs' record); "probe
// NAME" lines call probes[NAME] and keep its answer.
GameRun PlayGame(const std::string& name, const std::string& script,
                 const std::map<std::string, Probe>& probes, const std::string& save = "",
                 const FrameProbe& everyFrame = {}) {
    const auto dir = testing::TestScratch("game_wiring_test");
    std::filesystem::remove_all(dir / "data");
    if (!save.empty()) {
        std::filesystem::create_directories(dir / "data");
        PreferencesStore(dir / "data" / kPreferencesFileName).SetString("LevelPacks.Save", save);
    }
    const auto file = dir / (name + ".script");
    std::ofstream(file) << script;
    GameRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", file));
    GamePlatform platform;
    InstallGame(app, platform);
    testing::RegisterProbes(app, platform, probes, run.probes);
    Connection frames;
    if (everyFrame) {
        frames = app.AddFrameHook(
            FramePhase::LateUpdate, [&] { run.frames.push_back(everyFrame(app.GetEngine())); }, 1000);
    }
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

std::string GameplayCameraState(Application& app, GamePlatform&) {
    for (GameplayCamera* camera : app.GetEngine().Scenes().FindObjectsOfType<GameplayCamera>(true)) {
        if (camera->Object().IsDestroyed()) continue;
        Camera* drawn = camera->Object().GetComponent<Camera>();
        return drawn && drawn->Enabled() ? "drawing" : "off";
    }
    return "none";
}

// The gameplay scene's camera draws into the tab's picture only while the gameplay tab is shown.
TEST(GameWiring, TheGameplayCameraDrawsOnlyOnTheGameplayTab) {
    // Past the opening tutorial, whose levels keep the tab bar hidden.
    const GameRun run = PlayGame("camera",
                                 "wait-idle\nprobe camera-gameplay\n"
                                 "tap-object Toggle.LevelPacks\nwait-idle\nprobe camera-packs\n"
                                 "tap-object Toggle.Gameplay\nwait-idle\nprobe camera-back\nquit\n",
                                 {{"camera-gameplay", GameplayCameraState},
                                  {"camera-packs", GameplayCameraState},
                                  {"camera-back", GameplayCameraState}},
                                 SaveWithLevelsDone(8));
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("camera-gameplay"), "drawing");
    EXPECT_EQ(run.probes.at("camera-packs"), "off");
    EXPECT_EQ(run.probes.at("camera-back"), "drawing");
}

// "r,g,b" of the main camera's background.
std::string MainCameraColor(Engine& engine) {
    auto* camera = engine.Scenes().FindObjectOfType<FrameworkCamera>();
    if (!camera) return "none";
    const Color c = camera->BackgroundColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

Color ParseColor(const std::string& text) {
    int r = -1, g = -1, b = -1;
    std::sscanf(text.c_str(), "%d,%d,%d", &r, &g, &b);
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 255};
}

// Strictly between `from` and `to` in every channel that differs.
bool Between(Color value, Color from, Color to) {
    auto inside = [](int v, int a, int b) {
        return a == b ? v == a : (v > std::min(a, b) && v < std::max(a, b));
    };
    return inside(value.r, from.r, to.r) && inside(value.g, from.g, to.g) && inside(value.b, from.b, to.b);
}

// The main camera is black behind the gameplay tab and in the screens' shade behind the others; a
// switch fades it over 0.2 s, and a switch back halfway turns the fade round.
TEST(GameWiring, TheMainCameraDarkensOnTheGameplayTab) {
    const Probe color = OnEngine(MainCameraColor);
    const GameRun run = PlayGame("main_camera",
                                 "wait-idle\nprobe gameplay\n"
                                 "tap-object Toggle.LevelPacks\nwait-seconds 0.1\nprobe to-packs\n"
                                 "wait-seconds 0.15\nprobe packs\nwait-idle\n"
                                 "tap-object Toggle.Gameplay\nwait-seconds 0.1\nprobe to-gameplay\n"
                                 "wait-idle\nprobe back\n"
                                 "tap-object Toggle.LevelPacks\nwait 2\nprobe turn\n"
                                 "tap-object Toggle.Gameplay\nwait-idle\nprobe turned\nquit\n",
                                 {{"gameplay", color},
                                  {"to-packs", color},
                                  {"packs", color},
                                  {"to-gameplay", color},
                                  {"back", color},
                                  {"turn", color},
                                  {"turned", color}},
                                 SaveWithLevelsDone(8));
    ASSERT_EQ(run.exit, 0) << run.log;
    const Color shade = PanelPalette::Game().screen;
    const Color black = Color::Black();
    EXPECT_EQ(ParseColor(run.probes.at("gameplay")), black);
    EXPECT_TRUE(Between(ParseColor(run.probes.at("to-packs")), black, shade)) << run.probes.at("to-packs");
    EXPECT_EQ(ParseColor(run.probes.at("packs")), shade);
    EXPECT_TRUE(Between(ParseColor(run.probes.at("to-gameplay")), shade, black))
        << run.probes.at("to-gameplay");
    EXPECT_EQ(ParseColor(run.probes.at("back")), black);
    // Turned round on its way to the shade, it ends black again.
    EXPECT_TRUE(Between(ParseColor(run.probes.at("turn")), black, shade)) << run.probes.at("turn");
    EXPECT_EQ(ParseColor(run.probes.at("turned")), black);
}

std::string ConflictExplanation(Application& app, GamePlatform&) {
    for (const UiDumpEntry& e : DumpUi(app.GetEngine().Scenes()))
        if (e.path.ends_with("ConflictText") || e.path.find("ConflictText/") != std::string::npos)
            if (!e.text.empty() && e.alpha > 0.01f) return e.text;
    return "";
}

std::string ConflictSounds(Application& app, GamePlatform&) {
    auto* driver = dynamic_cast<NullAudioDriver*>(&app.Audio().Driver());
    if (!driver) return "no recording driver";
    int count = 0;
    for (const std::string& clip : driver->Started()) count += clip == "Conflict";
    return std::to_string(count);
}

// The conflict tutorial (1-4) opens with two colours meeting: the player hears the warning and reads
// the explanation above the board; turning the tile that joins them ends the conflict, and the
// explanation goes with it.
TEST(GameWiring, AConflictSoundsAndIsExplained) {
    const GameRun run = PlayGame(
        "conflict", "wait-idle\nprobe text\nprobe sound\ntap-tile 3\nwait-idle\nprobe text-after\nquit\n",
        {{"text", ConflictExplanation}, {"sound", ConflictSounds}, {"text-after", ConflictExplanation}},
        SaveWithLevelsDone(3));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_NE(run.log.find("Loading level 1-4"), std::string::npos) << run.log;
    EXPECT_NE(run.probes.at("text"), "");
    EXPECT_EQ(run.probes.at("text").find("gameplay."), std::string::npos) << "a key, not a text";
    EXPECT_EQ(run.probes.at("sound"), "1");
    EXPECT_EQ(run.probes.at("text-after"), "");
}

std::string Drawn(Application& app, const std::string& name) {
    for (const UiDumpEntry& e : DumpUi(app.GetEngine().Scenes()))
        if (e.path.ends_with("/" + name) && e.alpha > 0.01f) return "shown";
    return "hidden";
}

// A failed spend opens the not-enough-currency window over the game; coins coming in close it.
TEST(GameWiring, TheNoCurrencyWindowOpensOnAFailedSpendAndClosesOnAGain) {
    auto spend = [](Application&, GamePlatform& platform) {
        Injector& injector = *platform.navigation.injector();
        const bool paid = injector.Get<EconomyModel>().TryUseCurrency(1'000'000);
        if (!paid) injector.Get<ShowNoCurrencyWindowSignal>().Dispatch();
        return paid ? "paid" : "refused";
    };
    auto gain = [](Application&, GamePlatform& platform) {
        platform.navigation.injector()->Get<EconomyModel>().AddCurrency(50);
        return "";
    };
    auto window = [](Application& app, GamePlatform&) { return Drawn(app, "NoCurrencyWindow"); };
    const GameRun run =
        PlayGame("no_currency",
                 "wait-idle\nprobe spend\nwait-idle\nprobe open\n"
                 "probe gain\nwait-idle\nprobe after-gain\nquit\n",
                 {{"spend", spend}, {"open", window}, {"gain", gain}, {"after-gain", window}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("spend"), "refused");
    EXPECT_EQ(run.probes.at("open"), "shown");
    EXPECT_EQ(run.probes.at("after-gain"), "hidden");
    EXPECT_EQ(run.log.find("no window is bound"), std::string::npos) << run.log;
}

// "id:rotation" of every tile of the level model, in id order.
std::string TileRotations(Engine& engine) {
    auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
    if (!controller || !controller->levelModel()) return "no level";
    std::map<int, int> rotations;
    controller->levelModel()->ForEachTile([&](const TileModel& tile) { rotations[tile.id] = tile.rotation; });
    std::string text;
    for (const auto& [id, rotation] : rotations)
        text += std::to_string(id) + ":" + std::to_string(rotation) + " ";
    return text;
}

// The first tile a quarter turn or more off: one a tap turns.
int FirstTurnedTile(const std::string& rotations) {
    std::istringstream in(rotations);
    std::string item;
    while (in >> item) {
        const auto colon = item.find(':');
        if (std::stoi(item.substr(colon + 1)) != 0) return std::stoi(item.substr(0, colon));
    }
    return -1;
}

// "screen WxH texture WxH picture WxH at X,Y": the screen, the gameplay camera's picture and where
// the gameplay tab draws it, in screen pixels.
std::string PictureState(Engine& engine) {
    const Screen& screen = engine.GetScreen();
    std::string text = "screen " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height());
    for (GameplayCamera* camera : engine.Scenes().FindObjectsOfType<GameplayCamera>(true)) {
        if (camera->Object().IsDestroyed() || !camera->RenderTexture()) continue;
        text += " texture " + std::to_string(camera->RenderTexture()->Width()) + "x" +
                std::to_string(camera->RenderTexture()->Height());
    }
    for (const UiDumpEntry& entry : DumpUi(engine.Scenes())) {
        if (entry.path.size() < 15 || entry.path.compare(entry.path.size() - 15, 15, "GameplayPicture") != 0)
            continue;
        const Rect2D r = entry.screenRect;
        text += " picture " + std::to_string(std::lround(r.width)) + "x" +
                std::to_string(std::lround(r.height)) + " at " + std::to_string(std::lround(r.x)) + "," +
                std::to_string(std::lround(r.y));
    }
    return text;
}

// Whether every tile's turn has ended on a quarter: the drawn angle of each tile (its root or its
// turned connections) is a multiple of 90 degrees.
std::string TilesOnQuarters(Engine& engine) {
    auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    if (!level) return "no level";
    std::string off;
    for (const auto& [id, tile] : level->tiles) {
        const Transform* turned = nullptr;
        if (auto* source = dynamic_cast<SourceTileView*>(tile)) turned = source->connectionsRotationTransform;
        if (auto* destination = dynamic_cast<DestinationTileView*>(tile))
            turned = destination->connectionsRotationTransform;
        for (const Transform* t : {static_cast<const Transform*>(tile->rootTransform), turned}) {
            if (!t) continue;
            const float rest = std::fabs(std::remainder(t->LocalRotation(), 90.0f));
            if (rest > 0.01f) off += std::to_string(id) + " at " + std::to_string(t->LocalRotation()) + " ";
        }
    }
    return off.empty() ? "all on quarters" : off;
}

// Any window size or shape: the picture follows the screen one to one (no stretching), the level
// is laid out again, and a tap on a tile by id turns that tile and no other.
TEST(GameWiring, AResizedScreenKeepsThePictureAndTouchesOnTheTiles) {
    const GameRun first =
        PlayGame("resize-ids", "wait-idle\nprobe tiles\nquit\n", {{"tiles", OnEngine(TileRotations)}});
    ASSERT_EQ(first.exit, 0) << first.log;
    const std::string before = first.probes.at("tiles");
    const int id = FirstTurnedTile(before);
    ASSERT_GE(id, 0) << before;

    struct Case {
        int width;
        int height;
    };
    for (const Case size : {Case{360, 640}, Case{540, 540}, Case{720, 480}}) {
        const std::string w = std::to_string(size.width);
        const std::string h = std::to_string(size.height);
        SCOPED_TRACE(w + "x" + h);
        const GameRun run =
            PlayGame("resize",
                     "wait-idle\nresize " + w + " " + h + "\nwait-idle\nprobe picture\ntap-tile " +
                         std::to_string(id) + "\nwait-idle\nprobe tiles\nquit\n",
                     {{"picture", OnEngine(PictureState)}, {"tiles", OnEngine(TileRotations)}});
        ASSERT_EQ(run.exit, 0) << run.log;
        const std::string wh = w + "x" + h;
        EXPECT_EQ(run.probes.at("picture"), "screen " + wh + " texture " + wh + " picture " + wh + " at 0,0");
        // Only the tapped tile turned.
        const std::string after = run.probes.at("tiles");
        std::istringstream was(before);
        std::istringstream is(after);
        std::string a;
        std::string b;
        int changed = 0;
        while (was >> a && is >> b) {
            if (a == b) continue;
            ++changed;
            EXPECT_EQ(a.substr(0, a.find(':')), std::to_string(id)) << before << " -> " << after;
        }
        EXPECT_EQ(changed, 1) << before << " -> " << after;
    }
}

// The winning tap's turn is not cut off by the win flash: once the level is won and the board is
// still, every tile is drawn on a quarter.
TEST(GameWiring, TheWinningTurnEndsOnItsQuarter) {
    const GameRun run = PlayGame("win-turn", "wait-idle\nsolve-level\nwait-idle\nprobe quarters\nquit\n",
                                 {{"quarters", OnEngine(TilesOnQuarters)}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("quarters"), "all on quarters");
}

// "ALPHA PICTURE": the gameplay picture's opacity in hundredths and which picture it shows (a
// number counting the pictures seen, 0 for none).
std::string PictureFrame(Engine& engine) {
    static std::map<const Texture*, int> seen;
    auto* view = engine.Scenes().FindObjectOfType<GameplayView>();
    if (!view || !view->rawImage) return "none";
    const Texture* texture = view->rawImage->texture.get();
    int number = 0;
    if (texture) {
        const auto found = seen.find(texture);
        number = found != seen.end() ? found->second : (seen[texture] = static_cast<int>(seen.size()) + 1);
    }
    return std::to_string(std::lround(view->rawImage->color.a * 100.0 / 255.0)) + " " +
           std::to_string(number);
}

// Continue after a win: the solved board fades away before the next level shows, and the next
// level fades in over several frames instead of popping in.
TEST(GameWiring, TheNextLevelReplacesTheSolvedBoardWithAFade) {
    const GameRun run =
        PlayGame("next-level",
                 "wait-idle\nsolve-level\nwait-idle\nprobe shown\n"
                 "tap-object ContinueVariant/Continue\nwait-idle\nprobe next\nquit\n",
                 {{"shown", OnEngine(PictureFrame)}, {"next", OnEngine(PictureFrame)}}, "", PictureFrame);
    ASSERT_EQ(run.exit, 0) << run.log;
    const std::string solved = run.probes.at("shown");
    const std::string next = run.probes.at("next");
    ASSERT_EQ(solved.substr(0, 4), "100 ") << solved;
    ASSERT_EQ(next.substr(0, 4), "100 ") << next;
    ASSERT_NE(solved, next) << "the next level shows a picture of its own";
    const std::string solvedPicture = solved.substr(4);
    const std::string nextPicture = next.substr(4);
    // The last frame of the solved board and the first of the next level are both see-through;
    // the next level takes frames to become fully visible.
    std::optional<std::size_t> firstNext;
    for (std::size_t i = 0; i < run.frames.size(); ++i)
        if (run.frames[i].substr(run.frames[i].find(' ') + 1) == nextPicture) {
            firstNext = i;
            break;
        }
    ASSERT_TRUE(firstNext && *firstNext > 0);
    const std::string lastSolved = run.frames[*firstNext - 1];
    EXPECT_EQ(lastSolved, "0 " + solvedPicture);
    EXPECT_LT(std::stoi(run.frames[*firstNext]), 20) << run.frames[*firstNext];
    int fadingFrames = 0;
    for (std::size_t i = *firstNext; i < run.frames.size() && std::stoi(run.frames[i]) < 100; ++i)
        ++fadingFrames;
    EXPECT_GE(fadingFrames, 5);
}

// "ID:N:BURST:LIT " per destination: live sparks, the sparks' colour and the socket's lit colour.
std::string DestinationBursts(Engine& engine) {
    auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    if (!level) return "";
    auto hex = [](Color c) {
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
        return std::string(text);
    };
    std::string text;
    for (const auto& [id, tile] : level->tiles) {
        auto* destination = dynamic_cast<DestinationTileView*>(tile);
        if (!destination || !destination->winBurst) continue;
        text += std::to_string(id) + ":" + std::to_string(destination->winBurst->Particles().size()) + ":" +
                hex(destination->winBurst->startColor) + ":" +
                hex(destination->specialBackgroundOnRenderer->color) + " ";
    }
    return text;
}

// The win throws sparks out of every destination in the colour it is lit in, and they die out.
TEST(GameWiring, TheWinBurstsSparksOutOfEachDestinationInItsColour) {
    const GameRun run = PlayGame("win-burst", "wait-idle\nsolve-level\nwait-idle\nwait 60\nquit\n", {}, "",
                                 DestinationBursts);
    ASSERT_EQ(run.exit, 0) << run.log;
    std::map<std::string, std::string> burst;  // destination id -> "colour lit"
    for (const std::string& frame : run.frames) {
        std::istringstream in(frame);
        std::string item;
        while (in >> item) {
            std::vector<std::string> parts;
            std::istringstream fields(item);
            for (std::string field; std::getline(fields, field, ':');) parts.push_back(field);
            ASSERT_EQ(parts.size(), 4u) << item;
            if (parts[1] != "0" && !burst.count(parts[0])) burst[parts[0]] = parts[2] + " " + parts[3];
        }
    }
    ASSERT_FALSE(burst.empty()) << "no destination threw sparks";
    for (const auto& [id, colours] : burst) {
        const std::string spark = colours.substr(0, 6);
        EXPECT_EQ(colours, spark + " " + spark) << "destination " << id;
        EXPECT_NE(spark, "ffffff") << "destination " << id;
    }
    // The sparks have died out by the end.
    EXPECT_EQ(run.frames.back().find(":0:") != std::string::npos, true) << run.frames.back();
    std::istringstream last(run.frames.back());
    for (std::string item; last >> item;) EXPECT_NE(item.find(":0:"), std::string::npos) << item;
}

}  // namespace
}  // namespace vora
