#pragma once
// The level tool's command line: the command asked for and its options. Only
// command_line.cpp sees the parser, so the commands compile without it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vora::level_tool {

/// --params ID (looked up in --params-dir) or --params-file FILE.
struct ParamsChoice {
    std::optional<int> id;
    std::string file;
    std::string dir = std::string(VORA_ASSETS_DIR) + "/params";
    /// An id no set of the folder has is bad input (a level code names its set); otherwise the
    /// first set stands in with a warning.
    bool exactId = false;
};

struct BakeOptions {
    std::string packs;
    int32_t pack = 0;
    int32_t fillUpTo = -1;
    bool enlarge = false;
    int32_t minTaps = 3;
    bool keepUnshippable = false;
};

enum class Command { Generate, Search, Play, Bake, Stats, PackLevel, Code, Decode, Daily };

struct CommandLine {
    Command command = Command::Generate;
    /// Every command but play takes a parameter set.
    ParamsChoice params;
    int32_t seed = 0;   // generate
    int32_t level = 0;  // search: the first level number
    int32_t count = 1;
    std::string playFile;  // play
    std::vector<int32_t> taps;
    BakeOptions bake;
    int32_t firstSeed = 0;  // stats
    int32_t seeds = 2000;
    std::string packsFile;  // pack-level
    int32_t pack = 0;
    int32_t packLevel = 0;
    std::string codeFile;  // code: a record file, or a parameter set and seed
    std::optional<int32_t> codeParams;
    std::optional<int32_t> codeSeed;
    std::string codeText;   // decode (generated codes use params.dir)
    std::string dailyDate;  // daily: YYYY-MM-DD
    /// Set when no command runs: 0 after the help (printed), 2 for bad options (reported).
    std::optional<int> exitCode;
};

/// Parses the command line; prints the help, or bad options as one line on stderr.
CommandLine ParseCommandLine(int argc, char** argv);

}  // namespace vora::level_tool
