// The game draws Chinese and Korean with their own glyph forms: the language of the run picks the
// face of the CJK font collection that every text is drawn with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_boot.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

// Boots one headless game per language in a folder of its own. A render hook asks the game's font
// chain which font it picks for a Han character, and the family name of that font is compared once
// the run has ended.
TEST(CjkFace, TheGameDrawsWithTheFaceOfThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* family;
    };
    const Case cases[] = {
        {"zh-TW", "Noto Sans CJK TC"},
        {"zh-CN", "Noto Sans CJK SC"},
        {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto dir = testing::TestScratch("cjk_face_test") / c.language;
        // Clears what an earlier run saved, so the case starts from the language set below.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "run.script") << "wait-idle\nquit\n";
        ApplicationOptions options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.script = (dir / "run.script").string();
        options.webDriver = "null";
        options.audioDriver = "null";
        Application app(options);
        GamePlatform platform;
        platform.options.language = c.language;
        InstallGame(app, platform);
        std::string family;
        // Held outside the start callback, so the hook's handle outlives that callback and lasts
        // through Run.
        std::optional<Connection> hook;
        app.OnStart([&](Application& a) {
            hook = a.AddFrameHook(FramePhase::Render, [&] {
                FontChain* fonts = platform.render.fonts.get();
                // Frames without a font chain are skipped, and the first family name found is
                // kept. If none is found, the name stays empty and the comparison fails.
                if (!fonts || !family.empty()) return;
                if (TTF_Font* font = fonts->Font(fonts->FontFor(U'\u9AA8', 24), 24))
                    family = TTF_FontFaceFamilyName(font);
            });
        });
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(family, c.family);
    }
}

}  // namespace
}  // namespace vora
