/*
 * Checks how mixed Arabic and Latin text is split into runs and in which order these appear on
 * screen. Each case decodes UTF-8 text, builds a paragraph with an automatic or forced direction
 * and compares its runs, turned back into readable text, with the expected list. A further test
 * asks for parts of one paragraph, as a line breaker would.
 */
#include "engine/render/bidi_paragraph.hpp"

#include <gtest/gtest.h>

#include "engine/render/utf8.hpp"

namespace vora {
namespace {

struct VisualRun {
    std::string text;
    bool rtl;
    friend bool operator==(const VisualRun&, const VisualRun&) = default;
    // GoogleTest uses this operator to print runs, so a failed comparison shows text and
    // direction.
    friend std::ostream& operator<<(std::ostream& out, const VisualRun& run) {
        return out << '"' << run.text << '"' << (run.rtl ? " rtl" : " ltr");
    }
};

// Run offsets count characters of the decoded text, not UTF-8 bytes, so each piece is cut from
// that text first and encoded afterwards. Inside a run the characters keep their reading order.
std::vector<VisualRun> Runs(const BidiParagraph& paragraph, std::size_t begin, std::size_t end) {
    std::vector<VisualRun> out;
    for (const BidiRun& run : paragraph.VisualRuns(begin, end)) {
        out.push_back({EncodeUtf8(paragraph.Text().substr(run.begin, run.end - run.begin)), run.Rtl()});
    }
    return out;
}

// The direction here is the input and rtl the resulting base direction of the paragraph. It is
// separate from the direction of each run: forced right to left, "abc" is still one left-to-right
// run.
struct BidiCase {
    const char* name;
    std::string text;
    TextDirection direction;
    bool rtl;
    std::vector<VisualRun> runs;  // left to right on screen
};

class BidiParagraphTest : public ::testing::TestWithParam<BidiCase> {};

TEST_P(BidiParagraphTest, RunsInVisualOrder) {
    const BidiCase& c = GetParam();
    const BidiParagraph paragraph(DecodeUtf8(c.text), c.direction);
    EXPECT_EQ(paragraph.Rtl(), c.rtl);
    EXPECT_EQ(Runs(paragraph, 0, paragraph.Text().size()), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BidiParagraphTest,
    ::testing::Values(
        BidiCase{"Latin", "Hello world", TextDirection::Auto, false, {{"Hello world", false}}},
        BidiCase{"Arabic", "مرحبا بالعالم", TextDirection::Auto, true, {{"مرحبا بالعالم", true}}},
        // The number sits between the words and keeps its own left-to-right order.
        BidiCase{"ArabicWithDigits",
                 "عدد 123 نقطة",
                 TextDirection::Auto,
                 true,
                 {{" نقطة", true}, {"123", false}, {"عدد ", true}}},
        BidiCase{"ArabicInLatin",
                 "Score: مرحبا 42",
                 TextDirection::Auto,
                 false,
                 {{"Score: ", false}, {"42", false}, {"مرحبا ", true}}},
        BidiCase{"LatinForcedRtl", "abc", TextDirection::RightToLeft, true, {{"abc", false}}},
        BidiCase{"ArabicForcedLtr", "مرحبا", TextDirection::LeftToRight, false, {{"مرحبا", true}}},
        BidiCase{"Empty", "", TextDirection::Auto, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiParagraphLineTest, EachLineIsReorderedOnItsOwn) {
    // Wrapped after the first word: the second line holds the digits and the last word.
    const BidiParagraph paragraph(DecodeUtf8("عدد 123 نقطة"), TextDirection::Auto);
    // Three letters and a space make up offsets 0 to 4, with the end excluded.
    EXPECT_EQ(Runs(paragraph, 0, 4), (std::vector<VisualRun>{{"عدد ", true}}));
    // The digits are at 4 to 7 and the word with its leading space at 7 to 12. The base direction
    // is right to left, so the digits, read first, stand rightmost and come last.
    EXPECT_EQ(Runs(paragraph, 4, 12), (std::vector<VisualRun>{{" نقطة", true}, {"123", false}}));
    EXPECT_TRUE(paragraph.VisualRuns(5, 5).empty());
    // Offsets 10 to 12 remain, both within the last word, hence a single run.
    EXPECT_EQ(paragraph.VisualRuns(10, 99).size(), 1u);  // end is clamped to the text
}

}  // namespace
}  // namespace vora
