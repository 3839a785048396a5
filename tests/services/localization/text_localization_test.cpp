// The text component on screen: translated from the first frame, a non-key left alone with one
// warning a change, keys written later translated on the next frame, right-to-left languages laid
// out right to left and mirrored.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/localization/text_localization.hpp"

namespace vora::testing {
namespace {

class FixedLanguage : public ILanguageProvider {
public:
    Language GetCurrentLanguage() const override { return language; }
    Language language = Language::EN;
};

class TextLocalizationTest : public SceneTest {
protected:
    TextLocalizationTest() {
        config.languages = {
            {Language::EN, {{"result.continue", "Continue"}, {"level.of", "Level {0} of {1}"}}},
            {Language::AR, {{"result.continue", "متابعة"}}}};
        model.languageProvider = &provider;
        model.config = &config;
    }

    /// A text with its localizer; the model is handed over as the binder would inject it.
    TextLocalization& MakeText(const std::string& text, TextAlign align = TextAlign::Left) {
        SceneObject& object = Make("Text");
        auto& label = object.AddComponent<UiText>(text);
        label.alignment = align;
        auto& localization = object.AddComponent<TextLocalization>();
        localization.localizationModel = &model;
        localization.Refresh();
        return localization;
    }

    FixedLanguage provider;
    LocalizationConfig config;
    LocalizationModel model;
};

TEST_F(TextLocalizationTest, TranslatesKeysAndLeavesOtherTextsWithOneWarningAChange) {
    ScopedLogCapture log;
    TextLocalization& key = MakeText("result.continue");
    EXPECT_EQ(key.Text(), "Continue");
    TextLocalization& plain = MakeText("1-3");
    StepFrames(3);
    EXPECT_EQ(key.Text(), "Continue");
    EXPECT_EQ(plain.Text(), "1-3");
    EXPECT_EQ(log.Count("IDS with a key: '1-3' not found"), 1);

    // A mediator writes a new key: translated on the next frame.
    key.SetText("level.of");
    key.arguments = {"2", "9"};
    Step();
    EXPECT_EQ(key.Text(), "Level 2 of 9");
    key.SetKey("result.continue");
    EXPECT_EQ(key.Text(), "Continue");
    key.SetKey("level.of", {"4", "5"});
    EXPECT_EQ(key.Text(), "Level 4 of 5");
}

TEST_F(TextLocalizationTest, RightToLeftLanguagesLayOutRightToLeftAndMirrorTheAlignment) {
    provider.language = Language("ar", "sa");
    TextLocalization& left = MakeText("result.continue", TextAlign::Left);
    TextLocalization& centre = MakeText("result.continue", TextAlign::Center);
    EXPECT_EQ(left.Text(), "متابعة");
    EXPECT_TRUE(left.textField->rightToLeft);
    EXPECT_EQ(left.textField->alignment, TextAlign::Right);
    EXPECT_EQ(centre.textField->alignment, TextAlign::Center);

    provider.language = Language::EN;
    left.SetKey("result.continue");
    EXPECT_FALSE(left.textField->rightToLeft);
    EXPECT_EQ(left.textField->alignment, TextAlign::Left);
}

TEST_F(TextLocalizationTest, WithoutAModelOrWithAnEmptyTextNothingIsLookedUp) {
    ScopedLogCapture log;
    SceneObject& object = Make("Text");
    object.AddComponent<UiText>("result.continue");
    auto& localization = object.AddComponent<TextLocalization>();
    StepFrames(2);
    EXPECT_EQ(localization.Text(), "result.continue");
    TextLocalization& empty = MakeText("");
    StepFrames(2);
    EXPECT_EQ(empty.Text(), "");
    EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(TextLocalizationTest, ALabelWokenBeforeItsModelIsTranslatedWhenShownAgain) {
    // Woken while the context still queues its views, then hidden until the model has arrived.
    SceneObject& object = Make("Text");
    object.AddComponent<UiText>("result.continue");
    auto& localization = object.AddComponent<TextLocalization>();
    object.SetActive(false);
    localization.localizationModel = &model;
    object.SetActive(true);  // drawn this frame, before any update
    EXPECT_EQ(localization.Text(), "Continue");
}

}  // namespace
}  // namespace vora::testing
