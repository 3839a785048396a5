/*
 * Loading a pack configuration, its totals and its lookups are checked against a good file and
 * against unusable ones. The first test reads the file that a default configuration names; the
 * second points levelPacksFile at missing, broken and refused paths. Lookups out of range answer
 * null or 0.
 */
#include "progression/packs/level_packs_config.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

TEST(LevelPacksConfigTest, LoadsTheShippedPackFileNamedByTheAsset) {
    LevelPacksConfig config;
    ASSERT_TRUE(config.Load(Resources{}));
    ASSERT_GT(config.NumPacks(), 1);
    int stars = 0;
    for (int p = 0; p < config.NumPacks(); ++p) {
        ASSERT_GT(config.NumLevels(p), 0) << p;
        stars += config.GetPack(p)->TotalStars();
    }
    // The total has to equal the sum over the packs.
    EXPECT_EQ(config.TotalStars(), stars);
    EXPECT_NE(config.GetLevel(Tuple<int, int>(0, 0)), nullptr);
    EXPECT_EQ(config.GetLevel(0, config.NumLevels(0)), nullptr);
    EXPECT_EQ(config.GetPack(config.NumPacks()), nullptr);
    EXPECT_EQ(config.GetPack(-1), nullptr);
    EXPECT_EQ(config.NumLevels(-1), 0);
}

TEST(LevelPacksConfigTest, UnusablePackFileLeavesNoPacksAndSaysWhy) {
    testing::TempDir dir;
    testing::WriteFile(dir / "packs/broken.json", R"({"levelPacks": [)");
    const struct {
        const char* file;
        const char* logged;
    } cases[] = {
        {"packs/missing.json", "could not be loaded"},
        {"packs/broken.json", "could not be loaded"},
        {"../outside.json", "refused"},
        {"/etc/passwd", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LevelPacksConfig config;
        // One pack is set beforehand, so the count of 0 below shows that a failed Load drops the
        // old packs and does not merely add none.
        config.SetPacks(LevelPacksData{{LevelPackData{}}});
        config.levelPacksFile = c.file;
        ScopedLogCapture log;
        EXPECT_FALSE(config.Load(Resources(dir.Path())));
        EXPECT_EQ(config.NumPacks(), 0);
        EXPECT_EQ(config.TotalStars(), 0);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

}  // namespace
}  // namespace vora
