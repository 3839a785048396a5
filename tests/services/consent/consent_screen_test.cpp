// The stored answer and the layout each language of the pop-up takes.
#include <gtest/gtest.h>

#include "engine/platform/preferences_store.hpp"
#include "services/consent/consent_screen.hpp"

namespace vora {
namespace {

// Asking and agreeing are separate facts: after a stored refusal AskedForConsent is true while
// HasConsent stays false, and a store without an answer reads as no consent.
TEST(ConsentAnswer, IsAbsentUntilStoredThenOneOrZeroAndGoesWithAReset) {
    PreferencesStore store = PreferencesStore::InMemory();
    EXPECT_FALSE(ConsentScreen::AskedForConsent(store));
    EXPECT_FALSE(ConsentScreen::HasConsent(store));
    ASSERT_TRUE(ConsentScreen::SetHasConsent(store, false));
    EXPECT_TRUE(ConsentScreen::AskedForConsent(store));
    EXPECT_FALSE(ConsentScreen::HasConsent(store));
    // The default of -1 tells a stored refusal, which reads 0, from a missing key.
    EXPECT_EQ(store.GetInt("ads-consent", -1), 0);
    ASSERT_TRUE(ConsentScreen::SetHasConsent(store, true));
    EXPECT_TRUE(ConsentScreen::HasConsent(store));
    EXPECT_EQ(store.GetInt("ads-consent"), 1);
    ConsentScreen::ResetStoredConsent(store);
    EXPECT_FALSE(ConsentScreen::AskedForConsent(store));
}

TEST(ConsentLayout, ScriptsThatNeedTheirOwnFontsGetFontsOfTheirScript) {
    const ConsentScreen screen;
    struct Case {
        const char* language;
        const char* fontPart;
    };
    // These languages must name their own script in each font of the layout, since glyphs of one
    // script are not found in a font made for another. Korean and Chinese share the CJK part.
    for (const Case& c : {Case{"ar", "Arabic"}, Case{"hi", "Devanagari"}, Case{"th", "Thai"},
                          Case{"ko", "CJK"}, Case{"zh", "CJK"}}) {
        const ConsentLayout layout = screen.LayoutFor(c.language);
        for (const std::string& font : layout.fonts)
            EXPECT_NE(font.find(c.fontPart), std::string::npos) << c.language << ": " << font;
        EXPECT_TRUE(layout.subtextLineSpacing) << c.language;
    }
    // For these languages each font name must be empty, also for a code with a region such as
    // pt_BR.
    for (const char* chain : {"en", "ja", "ru", "vi", "pt_BR"})
        for (const std::string& font : screen.LayoutFor(chain).fonts) EXPECT_EQ(font, "") << chain;
    // Chinese and Japanese differ here: zh has a minimum of 40 and ja of 36, so the two cannot
    // share one layout.
    EXPECT_EQ(screen.LayoutFor("zh").subtextMinimumSize, 40.0f);
    EXPECT_EQ(screen.LayoutFor("ja").subtextMinimumSize, 36.0f);
    EXPECT_TRUE(screen.LayoutFor("hi").acceptLowerCentre);
    EXPECT_FALSE(screen.LayoutFor("en").subtextLineSpacing);
}

}  // namespace
}  // namespace vora
