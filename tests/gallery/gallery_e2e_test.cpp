// The gallery end to end: the real binary plays gallery.script headless and every screenshot is
// compared with its golden picture (VORA_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

const std::filesystem::path kSource = VORA_SOURCE_DIR;

TEST(GalleryEndToEnd, ScriptedRunMatchesTheGoldenScreenshots) {
    const auto dir = testing::TestScratch("gallery_e2e_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto log = dir / "vora.log";
    // The script names its screenshots relative to the working directory.
    const testing::ProcessResult run =
        testing::RunProcess("cd " + dir.string() + " && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " +
                                VORA_GAME_BINARY + " --headless --size 540x960 --scene gallery --data-dir " +
                                (dir / "data").string() + " --log-file " + log.string() + " --script " +
                                (kSource / "tests/gallery/gallery.script").string(),
                            dir);
    ASSERT_EQ(run.exit, 0) << run.err;
    // Missing sprites or palette would still draw, in plain shapes; the log tells.
    const std::string logged = testing::Slurp(log);
    EXPECT_EQ(logged.find("[Gallery]"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("[UI] Sprite"), std::string::npos) << logged;

    // Text edges and the software rasteriser may differ by a shade on other machines.
    const GoldenTolerance tolerance{8, 0.002};
    constexpr std::array<const char*, 5> kShots{{"gallery_start.png", "gallery_list_dragged.png",
                                                 "gallery_window_open.png", "gallery_window_closed.png",
                                                 "gallery_burst.png"}};
    for (const char* shot : kShots) {
        SCOPED_TRACE(shot);
        const auto actual = dir / shot;
        ASSERT_TRUE(std::filesystem::exists(actual)) << "the script took no " << shot;
        const GoldenResult result =
            CompareWithGolden(Image::LoadPng(actual), kSource / "tests/gallery/golden" / shot, tolerance);
        EXPECT_TRUE(result.passed) << result.message;
    }
}

}  // namespace
}  // namespace vora
