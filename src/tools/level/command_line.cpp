/*
 * Turns the program's arguments into a CommandLine. Each subcommand's options are bound to fields
 * of that result, so parsing fills them directly, and some subcommands share a field such as the
 * parameter folder. Once parsing succeeds, the subcommand that was used sets the command; help and
 * errors return earlier with only the exit code set for the caller to act on.
 */
#include "tools/level/command_line.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/core/log.hpp"

namespace vora::level_tool {
namespace {

// Options keep references into `choice`, so it must outlive the parse. Giving both --params and
// --params-file is refused, while giving neither passes the parser.
void AddParamsOptions(CLI::App* cmd, ParamsChoice& choice) {
    auto* byId = cmd->add_option("--params", choice.id, "parameter-set id (looked up in --params-dir)");
    auto* byFile = cmd->add_option("--params-file", choice.file, "parameter-set JSON file");
    byId->excludes(byFile);
    byFile->excludes(byId);
    // The help text shows the value the field holds at this moment, so defaults must be set before
    // the options are added.
    cmd->add_option("--params-dir", choice.dir, "folder of parameter-set files")->capture_default_str();
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    // Declared before the app because the options write into its fields during the parse.
    CommandLine c;
    CLI::App app{"vora-level: generate, search, play and bake Vora levels"};
    // Exactly one subcommand is required, which is what lets several of them bind the same fields
    // without overwriting each other.
    app.require_subcommand(1);

    auto* gen = app.add_subcommand("generate", "print the generated, scrambled level of a seed");
    AddParamsOptions(gen, c.params);
    gen->add_option("--seed", c.seed, "seed")->required();

    auto* search = app.add_subcommand("search", "find the first accepted seed of level numbers");
    AddParamsOptions(search, c.params);
    search->add_option("--level", c.level, "first level number")->required();
    search->add_option("--count", c.count, "how many level numbers")->capture_default_str();

    auto* play = app.add_subcommand("play", "play a level record with taps and print every move");
    play->add_option("file", c.playFile, "level record JSON file")->required();
    // Every value is kept in the order given: `--tap 4 --tap 7` touches tile 4, then tile 7.
    play->add_option("--tap", c.taps, "tile id to touch (repeatable)")->take_all();

    BakeOptions& bake = c.bake;
    auto* bakeCmd = app.add_subcommand("bake", "fill a pack's empty slots with searched seeds");
    AddParamsOptions(bakeCmd, c.params);
    bakeCmd->add_option("--packs", bake.packs, "level pack file")->required();
    bakeCmd->add_option("--pack", bake.pack, "pack index")->required();
    // No default is captured here, since the last index depends on the pack named by the other
    // options.
    bakeCmd->add_option("--fill-up-to", bake.fillUpTo, "last level index to fill (default: the pack's last)");
    bakeCmd->add_flag("--enlarge", bake.enlarge, "allow --fill-up-to past the pack's size");
    bakeCmd->add_option("--min-taps", bake.minTaps, "skip seeds whose level is fewer taps from solved")
        ->capture_default_str();
    bakeCmd->add_flag("--keep-unshippable", bake.keepUnshippable,
                      "keep the first accepted seed even when its level is won as loaded or too short");

    auto* stats =
        app.add_subcommand("stats", "acceptance rate, tile kinds and grid sizes of a parameter set");
    AddParamsOptions(stats, c.params);
    stats->add_option("--first-seed", c.firstSeed, "first seed")->capture_default_str();
    stats->add_option("--seeds", c.seeds, "number of seeds")->capture_default_str();

    auto* packLevelCmd = app.add_subcommand("pack-level", "print a shipped level as a record");
    AddParamsOptions(packLevelCmd, c.params);
    // Unlike capture_default_str, which only displays the field's value, default_val also stores
    // this path in the field. The folder is fixed when the program is built.
    packLevelCmd->add_option("--packs", c.packsFile, "level pack file")
        ->default_val(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    packLevelCmd->add_option("--pack", c.pack, "pack index")->required();
    // Bound to its own field: --level here is an index within a pack, while the one of `search` is
    // a level number.
    packLevelCmd->add_option("--level", c.packLevel, "level index")->required();

    auto* code =
        app.add_subcommand("code", "print the level code of a record file, or of a parameter set and seed");
    // The file is optional because a parameter set with a seed can name the level instead.
    code->add_option("file", c.codeFile, "level record JSON file");
    auto* codeParams = code->add_option("--params", c.codeParams, "parameter-set id (with --seed)");
    auto* codeSeed = code->add_option("--seed", c.codeSeed, "seed (with --params)");
    // Each needs the other, so `code --params 3` without a seed is refused, and so is a seed
    // alone.
    codeParams->needs(codeSeed);
    codeSeed->needs(codeParams);
    code->add_option("--params-dir", c.params.dir, "folder of parameter-set files (with --params)")
        ->capture_default_str();
    auto* decode = app.add_subcommand("decode", "print the record a level code names");
    decode->add_option("code", c.codeText, "level code")->required();
    decode->add_option("--params-dir", c.params.dir, "folder of parameter-set files (generated codes)")
        ->capture_default_str();

    auto* daily = app.add_subcommand("daily", "print the puzzle of the day of a date as a record");
    daily->add_option("--date", c.dailyDate, "the date, YYYY-MM-DD")->required();
    daily->add_option("--params-dir", c.params.dir, "folder of parameter-set files")->capture_default_str();

    // CLI11 reports help requests as exceptions too. They derive from ParseError, so their
    // handlers must stand before the general one, or asking for help would end as an error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Prints the help text and returns the exit code for a successful run.
        c.exitCode = app.exit(e);
        return c;
    } catch (const CLI::CallForAllHelp& e) {
        c.exitCode = app.exit(e);
        return c;
    } catch (const CLI::ParseError& e) {
        // Line breaks become spaces so that the message stays on a single line of stderr.
        std::string msg = e.what();
        for (char& ch : msg)
            if (ch == '\n') ch = ' ';
        // The message can quote what the user typed, so control bytes are escaped before they
        // reach the terminal.
        std::fprintf(stderr, "vora-level: %s\n", vora::EscapeControlBytes(msg).c_str());
        // All parse errors share this code in place of CLI11's own number for each kind.
        c.exitCode = 2;
        return c;
    }
    // An app converts to true when it was used on the command line, so just one of these tests
    // holds.
    if (*gen) c.command = Command::Generate;
    if (*search) c.command = Command::Search;
    if (*play) c.command = Command::Play;
    if (*bakeCmd) c.command = Command::Bake;
    if (*stats) c.command = Command::Stats;
    if (*packLevelCmd) c.command = Command::PackLevel;
    if (*code) c.command = Command::Code;
    if (*decode) c.command = Command::Decode;
    if (*daily) c.command = Command::Daily;
    return c;
}

}  // namespace vora::level_tool
