// The result window, the settings window, the rater window, the not-enough-coins window, the quit window,
// the spin window and the pack economy's locked and reward windows as a player meets them in English,
// German, Arabic and Japanese: the game's own composition runs a script to open each window,
// a probe checks what a player would see at that moment (an opaque panel over a dark dimming layer,
// nothing of the heads-up display showing, the title clear of the close button and inside its box,
// right-to-left languages mirrored) and the picture is compared with its golden.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {
namespace {

/// One window: the script that opens it from a game with the first `levelsDone` levels won (past the
/// opening tutorials), the objects that must lie on the reading side (left in English, right in
/// Arabic), and the title the close button must keep clear of.
struct WindowCase {
    const char* name;
    int levelsDone;
    const char* script;
    std::vector<const char*> onReadingSide;
    const char* title;
};

void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> cases = {
        // Level 1-8 has two stars; the first lights first and stands where reading starts.
        {"result", 7, "solve-level\nwait-idle\n", {"Stars/Star1"}, "WellDone"},
        // Opened over the pack list, whose pack titles lie under the window's title.
        {"settings",
         8,
         "tap-object Toggle.LevelPacks\nwait-idle\ntap-object Settings\nwait-idle\n",
         {"Music/Icon"},
         "Title"},
        {"no_currency", 8, "no-coins\nwait-idle\n", {"Shop/Icon"}, "Title"},
        // Asked by the back key on the gameplay tab.
        {"quit", 8, "key back\nwait-idle\n", {}, "Title"},
        // Opened from the settings window's row, over that window.
        {"rater",
         8,
         "tap-object Toggle.LevelPacks\nwait-idle\ntap-object Settings\nwait-idle\ntap-object "
         "SettingsWindow/Rate\nwait-idle\n",
         {"Rate/Icon"},
         "Title"},
        // Before the wheel turns: the wheel at rest under its needle, the double offered.
        {"spin", 8, "open-window spin level\nwait-seconds 1\n", {"Double/Icon"}, "Title"},
        // Pack 3's locked window, and pack 1's reward window once its reveal has ended.
        {"pack_locked",
         8,
         "open-window pack-locked 3\nwait-idle\nwait-seconds 0.5\n",
         {"Unlock/Icon"},
         "Title"},
        {"pack_reward", 8, "open-window pack-reward 1\nwait-seconds 6\n", {"Continue/Icon"}, "Title"},
    };
    return cases;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

/// The first object under `root` whose path ends with "/" + `end`.
SceneObject* FindUnder(SceneObject& root, const std::string& end) {
    for (SceneObject* child : root.Children()) {
        if (PathOf(*child).ends_with("/" + end)) return child;
        if (SceneObject* found = FindUnder(*child, end)) return found;
    }
    return nullptr;
}

Rect2D WorldRect(const SceneObject& object) {
    return object.GetComponent<RectTransform>()->GetWorldRect();
}

/// Whether the text of `label` fits its box (wrapped lines in its height, one line in its width).
bool TextFits(UiText& label, GamePlatform& platform) {
    const SceneObject& object = label.Object();
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    const float ppu = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    const Vec2 box = object.GetComponent<RectTransform>()->Size() * ppu;
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(label.fontSize * ppu));
    style.wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::lround(box.x))) : 0;
    style.direction = label.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
    style.lineSpacing = label.lineSpacing;
    const TextLayout layout = platform.render.texts->Shaper().Layout(label.text, style);
    const float inkHeight = static_cast<float>(layout.lines.size()) * style.pixelSize * style.lineSpacing;
    return layout.width <= box.x + 1.0f && inkHeight <= box.y + 1.0f;
}

/// What is wrong with the open window as the player sees it, one line each; empty when nothing is.
std::string WindowFaults(Application& app, GamePlatform& platform, const WindowCase& window, bool rtl) {
    WindowModel& model = platform.navigation.injector()->Get<WindowModel>();
    Window* top = model.GetTop();
    if (!top) return "no window is open\n";
    SceneObject& root = top->Object();
    std::string faults;
    const UiImage* panel = root.GetComponent<UiImage>();
    if (!panel || panel->color.a != 255) faults += "the window's panel is see-through\n";
    const UiImage* fade = model.Fade() ? model.Fade()->Image() : nullptr;
    if (!fade || !fade->Object().ActiveInHierarchy() || !fade->Enabled() || fade->color.a < 200)
        faults += "the dimming layer lets what is behind the window show clearly\n";
    for (GameplayUIView* hud : app.GetEngine().Scenes().FindObjectsOfType<GameplayUIView>(true))
        if (hud->continuePrompt && hud->continuePrompt->ActiveInHierarchy())
            faults += "the heads-up display's continue prompt shows with a window open\n";

    const float middle = WorldRect(root).Center().x;
    for (const char* name : window.onReadingSide) {
        SceneObject* object = FindUnder(root, name);
        if (!object) {
            faults += std::string("no ") + name + "\n";
            continue;
        }
        const float x = WorldRect(*object).Center().x;
        if (rtl ? x <= middle : x >= middle) faults += std::string(name) + " is not on the reading side\n";
    }

    SceneObject* title = FindUnder(root, window.title);
    if (!title || !title->GetComponent<UiText>()) return faults + "no title\n";
    if (!TextFits(*title->GetComponent<UiText>(), platform))
        faults += "the title \"" + title->GetComponent<UiText>()->text + "\" does not fit its box\n";
    if (SceneObject* close = FindUnder(root, "Close")) {
        const float x = WorldRect(*close).Center().x;
        if (rtl ? x >= middle : x <= middle) faults += "the close button is not at the top's end\n";
        const Rect2D a = WorldRect(*title);
        const Rect2D b = WorldRect(*close);
        const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
        if (!apart) faults += "the title runs under the close button\n";
    }
    return faults;
}

struct Shown {
    int exit = -1;
    std::string faults = "(no probe)";
    std::string log;
};

/// The test's own scratch folder (one per language and window).
std::filesystem::path RunDir() {
    return testing::TestScratch("window_pictures_test");
}

Shown ShowWindow(const std::string& language, const WindowCase& window) {
    const auto dir = RunDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    PreferencesStore(dir / "data" / kPreferencesFileName)
        .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(window.levelsDone));
    const auto script = dir / "run.script";
    std::ofstream(script) << "wait-idle\n"
                          << window.script << "probe\nscreenshot " << (dir / "shot.png").string()
                          << "\nquit\n";
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", script);
    options.width = 540;
    options.height = 960;
    Application app(options);
    GamePlatform platform;
    platform.options.language = testing::DeviceLanguageFor(language, testing::ShippedLanguages());
    InstallGame(app, platform);
    Shown shown;
    const bool rtl = language == "ar";
    testing::RegisterStep(app, "probe", [&] { shown.faults = WindowFaults(app, platform, window, rtl); });
    testing::RegisterStep(app, "no-coins", [&] {
        platform.navigation.injector()->Get<ShowNoCurrencyWindowSignal>().Dispatch();
    });
    ScopedLogCapture log;
    shown.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) shown.log += entry.message + "\n";
    return shown;
}

class WindowPictures : public ::testing::TestWithParam<std::tuple<std::string, WindowCase>> {};

TEST_P(WindowPictures, TheOpenWindowHidesWhatIsBehindItAndReadsInItsLanguage) {
    const auto& [language, window] = GetParam();
    const Shown shown = ShowWindow(language, window);
    ASSERT_EQ(shown.exit, 0) << shown.log;
    EXPECT_EQ(shown.faults, "");
    const std::string golden = std::string("window_") + window.name + "_" + language + ".png";
    // Text edges and the software rasteriser may differ by a shade on other machines.
    const GoldenResult result =
        CompareWithGolden(Image::LoadPng(RunDir() / "shot.png"),
                          std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden" / golden, {8, 0.002});
    EXPECT_TRUE(result.passed) << golden << ": " << result.message;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, WindowPictures,
                         ::testing::Combine(::testing::Values("en", "de", "ar", "ja"),
                                            ::testing::ValuesIn(Windows())),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param);
                         });

}  // namespace
}  // namespace vora
