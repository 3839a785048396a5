#pragma once
// Pieces of the app tests that play the whole game in process: the headless options they share,
// the "probe NAME" script command that asks the running game a question, the "wait-won" command,
// "dump NAME" lines that leave the drawn interface as JSON to read back after the run, and readers
// of those dumps.
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/app/application.hpp"
#include "engine/app/script_command_registry.hpp"
#include "engine/core/json.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "support/run_process.hpp"

namespace vora::testing {

/// Asks the running game a question; the answer is kept under the probe's name.
using GameProbe = std::function<std::string(Application&, GamePlatform&)>;

/// A headless run (540x960) on `dataDir` playing `script`, with the null web and audio drivers.
inline ApplicationOptions HeadlessGameOptions(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& script) {
    ApplicationOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.script = script.string();
    options.webDriver = "null";
    options.audioDriver = "null";
    return options;
}

/// Registers "probe NAME": the answer of probes[NAME] goes to answers[NAME]; an unknown name is a
/// script error. `probes` and `answers` must outlive the run.
inline void RegisterProbes(Application& app, GamePlatform& platform,
                           const std::map<std::string, GameProbe>& probes,
                           std::map<std::string, std::string>& answers) {
    app.ScriptCommands().Register("probe", [&probes, &answers, &app, &platform](const ScriptLine& line) {
        line.ExpectArgs(1);
        const std::string what = line.args[0];
        const auto found = probes.find(what);
        if (found == probes.end()) throw ScriptError("no probe '" + what + "'");
        return ScriptStep([probe = found->second, what, &answers, &app, &platform](ScriptContext&) {
            answers[what] = probe(app, platform);
            return StepResult::Done;
        });
    });
}

/// Registers the script command `name` (no arguments), which runs `run` once and goes on.
inline void RegisterStep(Application& app, const std::string& name, std::function<void()> run) {
    app.ScriptCommands().Register(name, [run = std::move(run)](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep([run](ScriptContext&) {
            run();
            return StepResult::Done;
        });
    });
}

/// Registers "wait-won": until the heads-up display shows the level won (before the result
/// window's delay), ten seconds at most.
inline void RegisterWaitWon(Application& app) {
    app.ScriptCommands().Register("wait-won", [&app](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep([&app, frames = 0](ScriptContext&) mutable {
            auto* ui = app.GetEngine().Scenes().FindObjectOfType<GameplayUIView>();
            return (ui && ui->gameplayWon) || ++frames > 600 ? StepResult::Done : StepResult::Running;
        });
    });
}

/// A script whose "dump NAME" lines became "dump-ui DIR/NAME.json".
struct DumpingScript {
    std::string text;
    std::vector<std::string> dumps;
};

/// Rewrites the "dump NAME" lines of `script` into `dir`; a dump left by an earlier run is removed.
inline DumpingScript WithDumps(const std::string& script, const std::filesystem::path& dir) {
    DumpingScript out;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("dump ", 0) == 0) {
            out.dumps.push_back(line.substr(5));
            line = "dump-ui " + (dir / (out.dumps.back() + ".json")).string();
            std::filesystem::remove(dir / (out.dumps.back() + ".json"));
        }
        out.text += line + "\n";
    }
    return out;
}

/// The dumps of `script` that the run wrote, by name.
inline std::map<std::string, Json> ReadDumps(const DumpingScript& script, const std::filesystem::path& dir) {
    std::map<std::string, Json> dumps;
    for (const std::string& name : script.dumps) {
        const auto path = dir / (name + ".json");
        if (std::filesystem::exists(path)) dumps[name] = Json::parse(Slurp(path));
    }
    return dumps;
}

/// Readers of a dump-ui picture of the interface.
namespace dump {

/// The first drawn object whose path ends with `end`.
inline const Json* Find(const Json& dump, const std::string& end) {
    for (const Json& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with(end)) return &o;
    return nullptr;
}

/// Drawn where the player sees it: on the screen, not shrunk away, not faded out.
inline bool Seen(const Json& dump, const std::string& end) {
    const Json* o = Find(dump, end);
    if (!o || (*o)["alpha"].get<float>() <= 0.01f) return false;
    const Json& r = (*o)["rect"];
    const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
    const float width = dump["screen"]["width"], height = dump["screen"]["height"];
    return w > 1 && h > 1 && x < width && y < height && x + w > 0 && y + h > 0;
}

/// The text of the drawn object, empty when it is not seen.
inline std::string TextOf(const Json& dump, const std::string& end) {
    const Json* o = Find(dump, end);
    return o && Seen(dump, end) ? o->value("text", "") : "";
}

/// How many drawn objects have a path ending with `end`.
inline int Count(const Json& dump, const std::string& end) {
    int count = 0;
    for (const Json& o : dump["objects"]) count += o["path"].get<std::string>().ends_with(end);
    return count;
}

}  // namespace dump
}  // namespace vora::testing
