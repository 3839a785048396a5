#pragma once
// Runs the whole game in-process for a benchmark: a data folder whose save puts the player at a
// chosen level, the game installed on an application, and frame hooks that time every frame.
#include <time.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/level_packs_save.hpp"

namespace vora::bench {

/// CPU seconds this thread has used.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Wall seconds of a steady clock.
inline double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// True when a window can open (X11 or Wayland display set).
inline bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

/// A fresh data folder whose save has every level before (pack, level) completed, so the game
/// opens on that level.
inline std::filesystem::path DataDirAt(const std::string& name, int pack, int level) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const LevelPacksData packs =
        LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    LevelPacksSave save;
    for (int p = 0; p <= pack; ++p) {
        LevelPackSaveData& data = *save.GetPack(p);
        data.isUnlocked = true;
        const int done = p < pack ? packs.levelPacks[static_cast<std::size_t>(p)].NumLevels() : level;
        for (int l = 0; l < done; ++l) data.GetLevel(l)->SetStars(0);
    }
    PreferencesStore store(dir / kPreferencesFileName);
    store.SetString("LevelPacks.Save", ToJson(save).dump());
    return dir;
}

/// A script file with these lines.
inline std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& lines) {
    const auto file = dir / "bench.script";
    std::ofstream(file) << lines;
    return file;
}

/// Options of a quiet in-process run of the game.
inline ApplicationOptions GameOptions(const std::filesystem::path& data, bool headless, int width,
                                      int height) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetConsoleEnabled(false);
    ApplicationOptions options;
    options.headless = headless;
    options.dataDir = data.string();
    options.webDriver = "null";
    options.audioDriver = "null";
    options.width = width;
    options.height = height;
    return options;
}

/// The value below which `fraction` of the samples lie (nearest rank).
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

}  // namespace vora::bench
