#include "engine/render/text_shaper.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "text_test_fonts.hpp"

namespace vora {
namespace {

class TextShaperTest : public test::TextTest {
protected:
    TextLayout Layout(std::string_view text, TextStyle style = {}) { return shaper_.Layout(text, style); }

    // This initialiser runs while the fixture is being constructed, before SetUp, so the base
    // class must have set fonts_ by then.
    TextShaper shaper_{*fonts_};
};

TEST_F(TextShaperTest, LatinIsOneLeftToRightRunInTheLatinFont) {
    const TextLayout layout = Layout("Hello world");
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 1u);
    const ShapedRun& run = layout.lines[0].runs[0];
    EXPECT_FALSE(run.rtl);
    EXPECT_EQ(run.script, "Latn");
    EXPECT_EQ(FontName(run.font), "NotoSans-Regular.ttf");
    EXPECT_GT(layout.width, 100);
    // Without a wrap width the box is as wide as its widest line, here the single one.
    EXPECT_EQ(layout.width, layout.lines[0].width);
    EXPECT_GE(layout.height, 32);
}

TEST_F(TextShaperTest, ArabicIsRightToLeftInTheArabicFont) {
    const TextLayout layout = Layout("مرحبا بالعالم");
    ASSERT_EQ(layout.lines.size(), 1u);
    // The space between the words takes the direction and font of its neighbours and does not
    // split the run.
    ASSERT_EQ(layout.lines[0].runs.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rtl);
    const ShapedRun& run = layout.lines[0].runs[0];
    EXPECT_TRUE(run.rtl);
    EXPECT_EQ(run.script, "Arab");
    EXPECT_EQ(FontName(run.font), "NotoSansArabic-Regular.ttf");
}

TEST_F(TextShaperTest, DigitsInsideArabicKeepTheirOrderBetweenTheWords) {
    const TextLayout layout = Layout("عدد 123 نقطة");
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    // The line reads from right to left, so the last word of the string is the leftmost run. It
    // keeps its leading space, because the text of a run is in reading order.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].rtl);
    EXPECT_EQ(runs[0].text, " نقطة");
    EXPECT_FALSE(runs[1].rtl);
    EXPECT_EQ(runs[1].text, "123");
    EXPECT_TRUE(runs[2].rtl);
    EXPECT_EQ(runs[2].text, "عدد ");
    // Runs adjoin without gap or overlap: each starts where the previous one ends.
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].x, runs[i - 1].x + runs[i - 1].width);
}

TEST_F(TextShaperTest, LatinInsideArabicGetsTheLatinFont) {
    // The Arabic font has no Latin letters, so the embedded word must come from another font.
    const TextLayout layout = Layout("مرحبا Vora");
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    // The Latin word comes last in the string and so stands leftmost. The space before it belongs
    // to the Arabic run.
    EXPECT_EQ(runs[0].text, "Vora");
    EXPECT_EQ(FontName(runs[0].font), "NotoSans-Regular.ttf");
    EXPECT_EQ(FontName(runs[1].font), "NotoSansArabic-Regular.ttf");
}

TEST_F(TextShaperTest, ArabicLettersAreJoined) {
    // Joined (initial, medial, final) forms of beh are much narrower than three isolated ones.
    const TextLayout joined = Layout("ببب");
    const TextLayout single = Layout("ب");
    // Multiplying by 8 and dividing by 10 demands less than 80 percent in whole numbers: for a
    // single letter 20 wide, the limit is 3 * 20 * 8 / 10 = 48.
    EXPECT_LT(joined.width, 3 * single.width * 8 / 10);
}

TEST_F(TextShaperTest, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const TextLayout layout = Layout(text, {.pixelSize = 24, .wrapWidth = 160});
    ASSERT_GT(layout.lines.size(), 1u);
    // With a wrap width set, the layout takes the full box width even where the lines are shorter.
    EXPECT_EQ(layout.width, 160);
    std::string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 160);
        ASSERT_EQ(line.runs.size(), 1u);
        // The space at a break is part of neither line, so one is put back between lines to
        // rebuild the text.
        joined += (joined.empty() ? "" : " ") + line.runs[0].text;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(layout.lines[1].y, layout.lineHeight);
}

TEST_F(TextShaperTest, CutsAWordWiderThanTheBox) {
    // The word offers no space to break at, so it has to be cut between letters.
    const TextLayout layout = Layout("Incomprehensibilities", {.pixelSize = 24, .wrapWidth = 60});
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 60);
        for (const ShapedRun& run : line.runs) joined += run.text;
    }
    // The pieces join up to the original word: nothing is lost at a cut and no hyphen is added.
    EXPECT_EQ(joined, "Incomprehensibilities");
}

TEST_F(TextShaperTest, AlignsEachLineInTheBox) {
    // The expected x is computed from the box and line widths, because both depend on the font.
    struct Case {
        TextAlign align;
        int (*expectedX)(int box, int line);
    };
    const Case cases[] = {
        {TextAlign::Left, [](int, int) { return 0; }},
        {TextAlign::Center, [](int box, int line) { return (box - line) / 2; }},
        {TextAlign::Right, [](int box, int line) { return box - line; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const TextLayout layout = Layout("Hi\nHello world", {.align = c.align});
        ASSERT_EQ(layout.lines.size(), 2u);
        // In a box 150 wide, a line of 30 would start at 0, 60 or 120 for left, centre and right.
        EXPECT_EQ(layout.lines[0].x, c.expectedX(layout.width, layout.lines[0].width));
        EXPECT_EQ(layout.lines[1].x, 0);  // the widest line fills the box
    }
}

TEST_F(TextShaperTest, OddInputDoesNotBreakLayout) {
    // Empty text still gives one line, which has a height.
    EXPECT_EQ(Layout("").lines.size(), 1u);
    EXPECT_GT(Layout("").height, 0);
    // The carriage return and line feed count as one break, and the second line feed leaves an
    // empty line between "a" and "b".
    EXPECT_EQ(Layout("a\r\n\nb").lines.size(), 3u);
    // These bytes are not valid UTF-8; they must not stop the rest from being laid out.
    EXPECT_GT(Layout("\xff\xfe bad bytes").width, 0);
    EXPECT_THROW(Layout("x", {.pixelSize = 0}), ArgumentError);
}

TEST_F(TextShaperTest, HebrewAndCjkTakeTheirOwnFontsAndScripts) {
    struct Case {
        const char* text;
        const char* font;
        const char* script;
        bool rtl;
    };
    // Four of the scripts share one font file, so the font alone cannot tell them apart; the
    // script has to come from the characters.
    const Case cases[] = {
        {"\u05E9\u05DC\u05D1", "NotoSansHebrew-Regular.ttf", "Hebr", true},
        {"\u30EC\u30D9\u30EB", "NotoSansCJK-Regular.ttc", "Kana", false},
        {"\u3088\u304F", "NotoSansCJK-Regular.ttc", "Hira", false},
        {"\u5173\u5361", "NotoSansCJK-Regular.ttc", "Hani", false},
        {"\uB808\uBCA8", "NotoSansCJK-Regular.ttc", "Hang", false},
    };
    for (const Case& c : cases) {
        const TextLayout layout = Layout(c.text);
        ASSERT_EQ(layout.lines.size(), 1u) << c.text;
        ASSERT_EQ(layout.lines[0].runs.size(), 1u) << c.text;
        const ShapedRun& run = layout.lines[0].runs[0];
        EXPECT_EQ(FontName(run.font), c.font) << c.text;
        EXPECT_EQ(run.script, c.script) << c.text;
        EXPECT_EQ(run.rtl, c.rtl) << c.text;
        EXPECT_GT(run.width, 0) << c.text;
    }
}

TEST_F(TextShaperTest, DevanagariAndThaiTakeFontsOfTheirScripts) {
    const std::pair<const char*, const char*> cases[] = {
        {"\u0938\u0947\u0935\u093E", "NotoSansDevanagari-Regular.ttf"},
        {"\u0E22\u0E2D\u0E21\u0E23\u0E31\u0E1A", "NotoSansThai-Regular.ttf"},
    };
    for (const auto& [text, font] : cases) {
        const TextLayout layout = Layout(text);
        ASSERT_EQ(layout.lines.size(), 1u) << text;
        ASSERT_EQ(layout.lines[0].runs.size(), 1u) << text;
        EXPECT_EQ(FontName(layout.lines[0].runs[0].font), font) << text;
    }
}

TEST_F(TextShaperTest, ANamedFontDrawsTheLettersItHasAndTheChainTheRest) {
    const TextLayout layout =
        Layout("\u0645\u0631\u062D\u0628\u0627 Vora", {.font = "NotoSansArabic-Bold.ttf"});
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(FontName(runs[0].font), "NotoSans-Regular.ttf");
    EXPECT_EQ(runs[0].text, "Vora");
    EXPECT_EQ(FontName(runs[1].font), "NotoSansArabic-Bold.ttf");
    // A named font never joins the fallback order: a plain text keeps the chain's fonts.
    EXPECT_EQ(FontName(Layout("\u0645\u0631\u062D\u0628\u0627").lines[0].runs[0].font),
              "NotoSansArabic-Regular.ttf");

    ScopedLogCapture log;
    for (int i = 0; i < 2; ++i) {
        const TextLayout fallback = Layout("Vora", {.font = "NoSuchFont-Regular.ttf"});
        EXPECT_EQ(FontName(fallback.lines[0].runs[0].font), "NotoSans-Regular.ttf");
    }
    EXPECT_EQ(log.Count("No font file 'NoSuchFont-Regular.ttf' is installed"), 1);
}

std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        // Logical order: a right-to-left line shows its runs last to first.
        if (line.rtl) {
            for (auto run = line.runs.rbegin(); run != line.runs.rend(); ++run) text += run->text;
        } else {
            for (const ShapedRun& run : line.runs) text += run.text;
        }
        lines.push_back(text);
    }
    return lines;
}

TEST_F(TextShaperTest, BreaksLinesByTheUnicodeRulesAndBalancesThem) {
    struct Case {
        const char* language;
        const char* text;
        // The box is as wide as this text on one line.
        const char* boxOf;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Greedy filling would leave "colour" alone on the second line.
        {"en",
         "Turn the tiles until every colour",
         "Turn the tiles until every",
         {"Turn the tiles", "until every colour"}},
        {"de",
         "Drehe die Kacheln, bis alle Farbverbindungen leuchten",
         "Drehe die Kacheln, bis alle",
         {"Drehe die Kacheln, bis", "alle Farbverbindungen", "leuchten"}},
        // A full stop never starts a line, and the last syllable is not left on its own.
        {"ja",
         "ここで2つの色がぶつかっています！タイルを回して分けましょう。",
         "ここで2つの色がぶつかっています！タイルを回して分けましょ",
         {"ここで2つの色がぶつかっています！", "タイルを回して分けましょう。"}},
        {"zh",
         "两种颜色在这里相遇旋转方块。",
         "两种颜色在这里相遇旋转方",
         {"两种颜色在这里", "相遇旋转方块。"}},
        // Thai has no spaces: the breaks come from the dictionary, between words.
        {"th", "หมุนแผ่นเพื่อเชื่อมสีทั้งหมด", "หมุนแผ่นเพื่อเชื่อมสี", {"หมุนแผ่นเพื่อ", "เชื่อมสีทั้งหมด"}},
        {"ar",
         "أدر القطع حتى تتصل كل الألوان",
         "أدر القطع حتى تتصل كل",
         {"أدر القطع حتى", "تتصل كل الألوان"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const int box = Layout(c.boxOf, {.pixelSize = 24}).width;
        const TextLayout layout = Layout(c.text, {.pixelSize = 24, .wrapWidth = box});
        EXPECT_EQ(LineTexts(layout), c.lines);
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, box);
    }
}

TEST_F(TextShaperTest, AParagraphThatFitsStaysOneLine) {
    const TextLayout layout = Layout("Rotate every tile", {.pixelSize = 24, .wrapWidth = 400});
    EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"Rotate every tile"});
    EXPECT_EQ(layout.width, 400);
}

}  // namespace
}  // namespace vora
