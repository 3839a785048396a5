// The game started twice in one process (as tests and benchmarks do): the second session starts
// clean and loads its level like the first.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

TEST(InProcessGame, ASecondSessionLoadsItsLevelToo) {
    const auto dir = testing::TestScratch("in_process_game_test");
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        std::filesystem::remove_all(dir / "data");
        ScopedLogCapture log;
        ApplicationOptions options;
        options.headless = true;
        options.frames = 60;
        options.dataDir = (dir / "data").string();
        options.webDriver = "null";
        options.audioDriver = "null";
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        ASSERT_EQ(app.Run(), 0);
        EXPECT_TRUE(log.Contains("[Gameplay] Loading level 1-1"));
    }
}

}  // namespace
}  // namespace vora
