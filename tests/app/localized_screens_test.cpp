// The game in every language of assets/texts/languages.txt as a player sees it: every text of
// every screen and window fits its box, and golden pictures of screens in Arabic and in Japanese. Hidden
// texts (the other result variant, the spin button, the conflict explanation, the hint button) are measured
// with the text they will show; every tutorial caption is shown on the heads-up display and measured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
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
#include "engine/scene/ui_text.hpp"
#include "gameplay/controller/gameplay_tutorial_text.hpp"
#include "gameplay/hud/hud_texts.hpp"
#include "gameplay/hud/tutorial_caption_view.hpp"
#include "services/localization/text_localization.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"

namespace vora {
namespace {

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// Texts that do not fit their boxes, one line each.
std::string Overflows(Application& app, GamePlatform& platform) {
    std::string found;
    for (UiText* label : app.GetEngine().Scenes().FindObjectsOfType<UiText>(true)) {
        const SceneObject& object = label->Object();
        if (object.IsDestroyed()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        Canvas* canvas = object.GetComponentInParent<Canvas>();
        if (!rect || !canvas || !canvas->RootCanvas()) continue;
        std::string text = label->text;
        bool rtl = label->rightToLeft;
        auto* localization = object.GetComponent<TextLocalization>();
        if (localization && localization->localizationModel && !object.ActiveInHierarchy()) {
            // Not shown yet: what it will show.
            LocalizationModel& model = *localization->localizationModel;
            text = model.GetString(localization->useKey ? localization->key : text, text);
            rtl = model.IsRightToLeft();
        }
        if (text.empty()) continue;
        const float ppu = canvas->RootCanvas()->ScaleFactor();
        const float boxWidth = rect->Size().x * ppu;
        const float boxHeight = rect->Size().y * ppu;
        TextStyle style;
        style.pixelSize = static_cast<int>(std::lround(label->fontSize * ppu));
        style.wrapWidth = label->wrap ? std::max(1, static_cast<int>(std::lround(boxWidth))) : 0;
        style.direction = rtl ? TextDirection::RightToLeft : TextDirection::Auto;
        style.lineSpacing = label->lineSpacing;
        const TextLayout layout = platform.render.texts->Shaper().Layout(text, style);
        // The ink of a line is about one em; the fonts' line gaps may reach past a tight box.
        const float inkHeight = static_cast<float>(layout.lines.size()) * style.pixelSize * style.lineSpacing;
        if (layout.width > boxWidth + 1.0f || inkHeight > boxHeight + 1.0f)
            found += PathOf(object) + ": \"" + text + "\" needs " + std::to_string(layout.width) + "x" +
                     std::to_string(static_cast<int>(inkHeight)) + " in " +
                     std::to_string(static_cast<int>(boxWidth)) + "x" +
                     std::to_string(static_cast<int>(boxHeight)) + "\n";
    }
    return found;
}

struct Tour {
    int exit = -1;
    std::vector<std::string> overflows;
    std::string log;
};

std::filesystem::path TourDir(const std::string& code) {
    return testing::TestScratch("localized_screens_test") / code;
}

// Plays the tour in `code` at 540x960, measuring at every "probe" line; pictures of the gameplay tab
// with a caption, the result window and the pack list are left in TourDir(code).
Tour PlayTour(const std::string& code) {
    const auto dir = TourDir(code);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // Past the opening tutorials, which keep the tab bar away.
    PreferencesStore(dir / "data" / kPreferencesFileName)
        .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
    const auto script = dir / "tour.script";
    std::ofstream(script) << "wait-idle\nprobe\ncaptions\nwait-idle\n"
                          << "screenshot " << (dir / "hud.png").string() << "\n"
                          << "captions-off\n"
                          << "conflict\nprobe\nconflict-off\nsolve-level\nwait-idle\nprobe\n"
                          << "screenshot " << (dir / "result.png").string() << "\n"
                          << "tap-object Continue\nwait-idle\n"
                             "tap-object Toggle.LevelPacks\nwait-idle\nprobe\n"
                          << "screenshot " << (dir / "packs.png").string() << "\n"
                          << "tap-pack 0\nwait-idle\nprobe\ntap-object Toggle.Skins\nwait-idle\nprobe\n"
                             "no-coins\nwait-idle\nprobe\ntap-object Close\nwait-idle\ntap-object "
                             "Settings\nwait-idle\nprobe\ntap-object SettingsWindow/Rate\nwait-idle\nprobe\n"
                             // The rater closed with back; back from the skins tab to the level, and
                             // again: the quit window.
                             "key back\nwait-idle\ntap-object SettingsWindow/Close\nwait-idle\nkey back\n"
                             "wait-idle\nkey back\nwait-idle\nprobe\nquit\n";
    ApplicationOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.dataDir = (dir / "data").string();
    options.script = script.string();
    options.webDriver = "null";
    options.audioDriver = "null";
    Application app(options);
    GamePlatform platform;
    platform.options.language = testing::DeviceLanguageFor(code, testing::ShippedLanguages());
    InstallGame(app, platform);
    Tour tour;
    testing::RegisterStep(app, "probe", [&] { tour.overflows.push_back(Overflows(app, platform)); });
    testing::RegisterStep(app, "conflict", [&] {
        for (GameplayTutorialText* text :
             app.GetEngine().Scenes().FindObjectsOfType<GameplayTutorialText>(true))
            text->Show();
    });
    testing::RegisterStep(app, "conflict-off", [&] {
        for (GameplayTutorialText* text :
             app.GetEngine().Scenes().FindObjectsOfType<GameplayTutorialText>(true))
            text->Hide();
    });
    // Each caption in turn on the display, measured; the first stays for the picture, then goes.
    testing::RegisterStep(app, "captions", [&] {
        std::string found;
        for (TutorialCaptionView* view :
             app.GetEngine().Scenes().FindObjectsOfType<TutorialCaptionView>(true))
            for (auto it = HudTexts::kCaptions.rbegin(); it != HudTexts::kCaptions.rend(); ++it) {
                view->Show(*it);
                found += Overflows(app, platform);
            }
        tour.overflows.push_back(found);
    });
    testing::RegisterStep(app, "captions-off", [&] {
        for (TutorialCaptionView* view :
             app.GetEngine().Scenes().FindObjectsOfType<TutorialCaptionView>(true))
            view->Hide();
    });
    testing::RegisterStep(app, "no-coins", [&] {
        platform.navigation.injector()->Get<ShowNoCurrencyWindowSignal>().Dispatch();
    });
    ScopedLogCapture log;
    tour.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) tour.log += entry.message + "\n";
    return tour;
}

// Golden pictures of the pack list and the gameplay tab with a caption in Arabic (right to left,
// mirrored bars and heads-up display, the board as it is) and of the result window in Japanese (the
// CJK fonts); none for the other languages.
std::vector<std::pair<const char*, const char*>> ShotsAndGoldens(const std::string& language) {
    if (language == "ar")
        return {{"packs.png", "l10n_ar_pack_list.png"}, {"hud.png", "l10n_ar_gameplay.png"}};
    if (language == "ja") return {{"result.png", "l10n_ja_result.png"}};
    return {};
}

class LocalizedScreens : public ::testing::TestWithParam<std::string> {};

TEST_P(LocalizedScreens, EveryTextOfEveryScreenAndWindowFitsItsBox) {
    const std::string language = GetParam();
    const Tour tour = PlayTour(language);
    ASSERT_EQ(tour.exit, 0) << tour.log;
    ASSERT_EQ(tour.overflows.size(), 11u) << "a probe did not run:\n" << tour.log;
    for (std::size_t i = 0; i < tour.overflows.size(); ++i)
        EXPECT_EQ(tour.overflows[i], "") << "at probe " << i;
    for (const auto& [shot, golden] : ShotsAndGoldens(language)) {
        // Text edges and the software rasteriser may differ by a shade on other machines.
        const GoldenResult result = CompareWithGolden(
            Image::LoadPng(TourDir(language) / shot),
            std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden" / golden, {8, 0.002});
        EXPECT_TRUE(result.passed) << golden << ": " << result.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedScreens, ::testing::ValuesIn(testing::ShippedLanguages()),
                         [](const auto& info) { return testing::LanguageTestName(info.param); });

}  // namespace
}  // namespace vora
