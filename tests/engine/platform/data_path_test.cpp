/*
 * Checks where the application's data folder ends up, from environment variables, an override or a
 * fixed fallback. A fake environment goes in through the constructor, so the results don't depend
 * on the machine. Resolve works out the path, while Get also creates the folder.
 */
#include "engine/platform/data_path.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/error.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

// The lambda copies the map, so the returned object doesn't depend on the argument's lifetime. An
// absent variable gives nullopt, which differs from one set to an empty string.
DataPath WithEnv(std::map<std::string, std::string> vars) {
    return DataPath("game", [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    });
}

TEST(DataPathTest, DefaultIsTheApplicationsFolderInTheUserDataFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME. With neither variable
    // the result is a relative folder.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/game"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/game"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/game"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/game"},
        {{}, "game-data"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithEnv(c.env).Default(), c.expected);
}

TEST(DataPathTest, OverrideWinsAndIsCreatedOnDemand) {
    testing::TempDir dir;
    DataPath path = WithEnv({{"HOME", "/nonexistent-home"}});
    path.SetOverride(dir / "custom/data");
    EXPECT_FALSE(std::filesystem::exists(dir / "custom/data"));
    EXPECT_EQ(path.Get(), dir / "custom/data");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "custom/data"));
    // An empty path removes the override.
    path.SetOverride({});
    EXPECT_EQ(path.Resolve(), "/nonexistent-home/.local/share/game");
}

TEST(DataPathTest, AFileInTheWayIsAClearError) {
    testing::TempDir dir;
    testing::WriteFile(dir / "file", "x");
    DataPath path("game");
    path.SetOverride(dir / "file");
    EXPECT_THROW(path.Get(), GeneralError);
    // The failed call must leave the existing file untouched.
    EXPECT_EQ(testing::ReadFile(dir / "file"), "x");
}

TEST(DataPathTest, TheFolderIsOnePlainName) {
    for (const char* folder : {"", ".", "..", "a/b", "/abs", "a\\b"})
        EXPECT_THROW(DataPath{folder}, ArgumentError) << folder;
    EXPECT_EQ(DataPath("game.v2").Folder(), "game.v2");
}

}  // namespace
}  // namespace vora
