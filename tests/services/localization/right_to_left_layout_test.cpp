// What the renderer gets for right-to-left languages: the table's logical text, laid out once by the
// engine's bidi path. The runs a localized label is drawn with equal those of its source text laid
// out right to left, there are as many lines as the source has, and no presentation form (which a
// shaper that reorders by itself would hand over) reaches the renderer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/font_chain.hpp"
#include "engine/render/text_shaper.hpp"
#include "engine/render/utf8.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/localization/text_localization.hpp"

namespace vora::testing {
namespace {

class FixedLanguage : public ILanguageProvider {
public:
    Language GetCurrentLanguage() const override { return language; }
    Language language;
};

class RightToLeftLayoutTest : public SceneTest {
protected:
    static void SetUpTestSuite() { fonts_ = FontChain::System(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    // What UiText hands the text renderer at one pixel a unit.
    static TextStyle StyleOf(const UiText& label) {
        TextStyle style;
        style.pixelSize = static_cast<int>(label.fontSize);
        style.align = label.alignment;
        style.direction = label.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
        return style;
    }

    static inline std::unique_ptr<FontChain> fonts_;
};

TEST_F(RightToLeftLayoutTest, LocalizedLabelsAreLaidOutAsTheirSourceInReadingOrder) {
    struct Case {
        const char* language;
        const char* source;
    };
    const Case cases[] = {
        {"ar", "المستوى 12 من 30"},
        {"he", "שלב 12 מתוך 30"},
        {"ar", "Pack 3 «الحزمة الثالثة» فيها 30 مستوى"},
        {"he", "Vora 2: חבילה חדשה"},
        {"ar", "أحسنت!\nالمستوى 4"},
        {"he", "כל הכבוד!\nשלב 4 מתוך 25"},
    };
    TextShaper shaper(*fonts_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        FixedLanguage provider;
        provider.language = Language(c.language);
        LocalizationConfig config;
        config.languages = {{Language::EN, {{"k", "English"}}}, {Language(c.language), {{"k", c.source}}}};
        LocalizationModel model;
        model.languageProvider = &provider;
        model.config = &config;

        SceneObject& object = Make("Label");
        auto& label = object.AddComponent<UiText>("k");
        label.fontSize = 32;
        auto& localization = object.AddComponent<TextLocalization>();
        localization.localizationModel = &model;
        localization.Refresh();
        ASSERT_EQ(label.text, c.source);
        ASSERT_TRUE(label.rightToLeft);

        TextStyle sourceStyle = StyleOf(label);
        sourceStyle.direction = TextDirection::RightToLeft;
        const TextLayout drawn = shaper.Layout(label.text, StyleOf(label));
        const TextLayout source = shaper.Layout(c.source, sourceStyle);
        const std::string text = c.source;
        ASSERT_EQ(drawn.lines.size(),
                  static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') + 1));
        ASSERT_EQ(drawn.lines.size(), source.lines.size());
        for (std::size_t l = 0; l < drawn.lines.size(); ++l) {
            EXPECT_TRUE(drawn.lines[l].rtl);
            ASSERT_EQ(drawn.lines[l].runs.size(), source.lines[l].runs.size());
            for (std::size_t r = 0; r < drawn.lines[l].runs.size(); ++r) {
                const ShapedRun& a = drawn.lines[l].runs[r];
                const ShapedRun& b = source.lines[l].runs[r];
                EXPECT_EQ(a.text, b.text);
                EXPECT_EQ(a.rtl, b.rtl);
                EXPECT_EQ(a.x, b.x);
                for (char32_t ch : DecodeUtf8(a.text))
                    EXPECT_FALSE(ch >= 0xFB50 && ch <= 0xFEFF)
                        << "presentation form U+" << std::hex << static_cast<unsigned>(ch);
            }
        }
        // Numbers read left to right inside the right-to-left line, in their own run.
        if (text.find("12") != std::string::npos) {
            bool digits = false;
            for (const ShapedRun& run : drawn.lines[0].runs) digits |= run.text == "12" && !run.rtl;
            EXPECT_TRUE(digits);
        }
    }
}

}  // namespace
}  // namespace vora::testing
