/*
 * Turns lines of an end-to-end script into steps that act on the running game. A registered
 * handler reads its line's arguments and returns a step; steps that touch the scene look its
 * objects up afresh on each call instead of holding pointers. Steps here that span several calls
 * keep their progress behind shared pointers and answer Running until their goal is met or
 * kScriptWaitLimit has passed. Tiles are aimed at through the gameplay camera, pack and level
 * buttons by their centre on screen.
 */
#include "app/game_script_commands.hpp"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/game_probe.hpp"
#include "economy/spin/spin_model.hpp"
#include "engine/app/script_context.hpp"
#include "engine/app/script_line.hpp"
#include "engine/app/script_tap.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_locate.hpp"
#include "framework/utils/pending_work.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/views/level_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "progression/screens/level_button.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "ui/windows/script_window_openers.hpp"

namespace vora {
namespace {

// The screen pixel of a tile's collider centre, seen through the gameplay camera; none while the
// level or the tile is not there yet.
std::optional<FPoint> TileOnScreen(Engine& engine, int id) {
    auto* level = engine.Scenes().FindObjectOfType<LevelView>();
    auto* gameplayCamera = engine.Scenes().FindObjectOfType<GameplayCamera>();
    if (!level || !gameplayCamera) return std::nullopt;
    const auto found = level->tiles.find(id);
    TileView* tile = found == level->tiles.end() ? nullptr : found->second;
    Camera* camera = gameplayCamera->Object().GetComponent<Camera>();
    if (!tile || !camera) return std::nullopt;
    auto* collider = tile->Object().GetComponent<BoxCollider2D>();
    auto* transform = tile->Object().GetComponent<Transform>();
    if (!collider || !transform) return std::nullopt;
    // The offset is local to the tile, so it goes to world space first and to the screen second;
    // the tile's position, turn and scale are thereby included.
    return camera->WorldToScreenPoint(transform->TransformPoint(collider->offset));
}

// Resident set size of this process in kilobytes (Linux), -1 when unknown.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The key is six characters long, so parsing starts right after the colon and strtol skips the
    // blanks: "VmRSS:   51234 kB" gives 51234 and stops at the unit. Without such a line, or
    // without the file, the result is -1.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A tap on the first on-screen component of type T whose id (as `idOf` reads it) is the line's
// one argument.
template <typename T, typename IdOf>
ScriptStep TapButtonWithId(const ScriptLine& line, std::string_view missing, IdOf idOf) {
    line.ExpectArgs(1);
    const int id = static_cast<int>(line.IntArg(0, 0, std::numeric_limits<int>::max()));
    return TapWhenFound(line, missing, [id, idOf](ScriptContext& context) {
        const SceneManager& scenes = context.GetEngine().Scenes();
        // A button with the right id but no point on screen does not end the search, so a later
        // one with the same id can still be tapped.
        for (T* button : scenes.FindObjectsOfType<T>())
            if (idOf(*button) == id)
                if (auto point = ScreenCentreOf(scenes, button->Object())) return point;
        // The full type is spelled out because both returns of the lambda must deduce the same
        // one; std::nullopt would not compile.
        return std::optional<FPoint>();
    });
}

}  // namespace

void RegisterGameScriptCommands(ScriptCommandRegistry& registry, std::function<int()> loadsRunning) {
    registry.Register("tap-tile", [](const ScriptLine& line) {
        line.ExpectArgs(1);
        const int id = static_cast<int>(line.IntArg(0, 0, std::numeric_limits<int>::max()));
        return TapWhenFound(line, "no tile with this id is on screen",
                            [id](ScriptContext& context) { return TileOnScreen(context.GetEngine(), id); });
    });
    // The mouse's other buttons on a tile: a right click turns it back, a middle click locks it.
    // (A plain copy of the button: the browser's compiler cannot capture a structured binding.)
    for (const auto& entry : {std::pair{"right-click-tile", PointerButton::Secondary},
                              std::pair{"middle-click-tile", PointerButton::Middle}}) {
        const PointerButton button = entry.second;
        registry.Register(entry.first, [button](const ScriptLine& line) {
            line.ExpectArgs(1);
            const int id = static_cast<int>(line.IntArg(0, 0, std::numeric_limits<int>::max()));
            // Empty until the step's first call, so the wait is measured from when the command
            // starts to run, not from when its line is read.
            auto started = std::make_shared<std::optional<double>>();
            return ScriptStep([started, button, id](ScriptContext& context) {
                if (!*started) *started = context.Time();
                const std::optional<FPoint> point = TileOnScreen(context.GetEngine(), id);
                if (!point) {
                    // The limit is tested only while the tile is missing: one that turns up late
                    // is still clicked.
                    if (context.Time() - **started > kScriptWaitLimit)
                        throw ScriptError("no tile with this id is on screen");
                    return StepResult::Running;
                }
                context.Input().OtherButtonClick(point->x, point->y, button);
                return StepResult::Done;
            });
        });
    }
    registry.Register("tap-pack", [](const ScriptLine& line) {
        return TapButtonWithId<LevelPackButton>(line, "no card of this pack is on screen",
                                                [](const LevelPackButton& card) { return card.PackID(); });
    });
    registry.Register("tap-level", [](const ScriptLine& line) {
        return TapButtonWithId<LevelButton>(line, "no button of this level is on screen",
                                            [](const LevelButton& button) { return button.levelID; });
    });
    // Spreads a touch over two calls: one picks a tile and presses, the next releases. A tile that
    // needs several turns is picked again until its rotation reads 0. The command ends on the
    // model's won flag, not on the rotations.
    registry.Register("solve-level", [](const ScriptLine& line) {
        line.ExpectArgs(0);
        auto started = std::make_shared<std::optional<double>>();
        auto down = std::make_shared<std::optional<FPoint>>();
        return ScriptStep([started, down, copy = line](ScriptContext& context) {
            // The release comes before the time limit and the lookups, and uses the stored point,
            // so a press is followed by its release even if the level disappears in between.
            if (*down) {
                context.Input().PointerUp((*down)->x, (*down)->y);
                down->reset();
                return StepResult::Running;
            }
            if (!*started) *started = context.Time();
            // Counted over the whole solve, not per touch: all turns of a level must fit within
            // one limit.
            if (context.Time() - **started > kScriptWaitLimit)
                throw ScriptError("the level was not solved in time");
            Engine& engine = context.GetEngine();
            auto* controller = engine.Scenes().FindObjectOfType<GameplayController>();
            if (!controller || !controller->gameplayInitialized() || !controller->gameplayModel())
                return StepResult::Running;
            // Tested before the animation check, so the command ends on a win even while tiles are
            // still moving.
            if (controller->gameplayModel()->gameplayWon()) return StepResult::Done;
            // Wait for the last turn to be drawn before the next touch.
            if (LevelAnimating(engine)) return StepResult::Running;
            // The walk goes on over the remaining tiles, so the first hit is kept and later ones
            // are passed over: with rotations 0, 2, 1 the second tile is chosen.
            std::optional<int> next;
            controller->levelModel()->ForEachTile([&](const TileModel& tile) {
                if (!next && tile.rotation != 0) next = tile.id;
            });
            if (!next) return StepResult::Running;  // every tile is back; the win is on its way
            const auto point = TileOnScreen(engine, *next);
            if (!point) return StepResult::Running;
            *down = *point;
            context.Input().PointerDown(point->x, point->y);
            return StepResult::Running;
        });
    });
    registry.Register("log-memory", [](const ScriptLine& line) {
        const std::string label = line.rest;
        return ScriptStep([label](ScriptContext&) {
            Log::Info("[App] Memory " + label + ": " + std::to_string(ResidentKilobytes()) + " kB resident");
            return StepResult::DoneSameFrame;
        });
    });
    registry.Register("wait-idle", [loadsRunning](const ScriptLine& line) {
        line.ExpectArgs(0);
        // Counts quiet calls in a row; one busy call sets it back to 0. With kIdleFrames at 30, a
        // busy frame after 29 quiet ones means 30 more are needed.
        auto quiet = std::make_shared<int>(0);
        auto started = std::make_shared<std::optional<double>>();
        return ScriptStep([quiet, started, copy = line, loadsRunning](ScriptContext& context) {
            if (!*started) *started = context.Time();
            Engine& engine = context.GetEngine();
            // loadsRunning may be empty, and calling an empty std::function throws, so it is
            // tested first; level loads then do not count as busy.
            const bool busy =
                LevelAnimating(engine) || PendingWork::Count() > 0 || (loadsRunning && loadsRunning() > 0);
            *quiet = busy ? 0 : *quiet + 1;
            if (*quiet >= kIdleFrames) return StepResult::Done;
            if (context.Time() - **started > kScriptWaitLimit) throw ScriptError("the game did not settle");
            return StepResult::Running;
        });
    });
    // open-window NAME [ARG...]: opens a window the way the game builds it (ScriptWindowOpeners).
    registry.Register("open-window", [](const ScriptLine& line) {
        // A line without a name fails while it is read; an unknown name fails only when the step
        // runs and looks for its opener.
        if (line.args.empty()) throw ScriptError("names no window");
        return ScriptStep([args = line.args](ScriptContext&) {
            const std::string& name = args[0];
            ScriptWindowOpeners::Opener open = ScriptWindowOpeners::Find(name);
            if (!open) {
                std::string known;
                for (const std::string& each : ScriptWindowOpeners::Names())
                    known += (known.empty() ? "" : ", ") + each;
                throw ScriptError("no window is called '" + name + "' (known: " + known + ")");
            }
            // A GeneralError from the opener becomes a script error with the same text; unrelated
            // exceptions pass through unchanged.
            try {
                open(std::vector<std::string>(args.begin() + 1, args.end()));
            } catch (const GeneralError& error) {
                throw ScriptError(error.what());
            }
            return StepResult::Done;
        });
    });
}

void RegisterSpinScriptCommands(ScriptCommandRegistry& registry, std::function<Injector*()> injector) {
    // The injector is asked for when the step runs, not when the command is registered, as the
    // context may start in between.
    registry.Register("level-spin-chance", [injector](const ScriptLine& line) {
        line.ExpectArgs(1);
        // Stays empty for "config", which hands the choice back to the configuration; otherwise it
        // holds a number asked for within 0 to 1, such as 0.25.
        std::optional<float> chance;
        if (line.args[0] != "config") chance = static_cast<float>(line.NumberArg(0, 0.0, 1.0));
        return ScriptStep([injector, chance](ScriptContext&) {
            Injector* running = injector();
            if (!running) throw ScriptError("level-spin-chance: the game's context is not running");
            running->Get<SpinModel>().SetLevelSpinChance(chance);
            return StepResult::Done;
        });
    });
}

}  // namespace vora
