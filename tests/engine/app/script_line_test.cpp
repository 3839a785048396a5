/*
 * Checks the text side of scripts: ParseScript turns text into numbered lines, and each ScriptLine
 * then converts its own arguments. The argument readers throw ScriptError for bad input, and
 * DescribeScriptError adds the line number and text to a reason.
 */
#include "engine/app/script_line.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace vora {
namespace {

TEST(ParseScriptTest, SkipsBlanksAndCommentsAndKeepsLineNumbers) {
    const auto lines =
        ParseScript("\xEF\xBB\xBF# setup\r\n\n  tap 10 20\r\n\t# later\nscreenshot  out dir/a b.png  \nquit");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].text, "tap 10 20");
    EXPECT_EQ(lines[0].command, "tap");
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(lines[1].number, 5);
    // The rest of the line keeps its inner spaces, so file names may contain them.
    EXPECT_EQ(lines[1].rest, "out dir/a b.png");
    EXPECT_EQ(lines[2].number, 6);
    EXPECT_TRUE(lines[2].args.empty());
    EXPECT_TRUE(ParseScript("").empty());
    EXPECT_TRUE(ParseScript("\n   \n# only comments\n").empty());
}

TEST(ScriptLineTest, ArgumentReaders) {
    // The last argument is one more than the largest int64_t, and 1e999 is too large for a double.
    ScriptLine line = ParseScript("cmd 7 -1 2.5 1e3 x 0x10 1e999 . 9223372036854775808").front();
    EXPECT_EQ(line.IntArg(0, 0), 7);
    EXPECT_EQ(line.IntArg(1, -5), -1);
    EXPECT_DOUBLE_EQ(line.NumberArg(2, 0.0), 2.5);
    EXPECT_DOUBLE_EQ(line.NumberArg(3, 0.0), 1000.0);
    EXPECT_NO_THROW(line.ExpectArgs(9));

    struct Bad {
        const char* what;
        std::function<void()> read;
    };
    const std::vector<Bad> bad{
        {"int below min", [&] { line.IntArg(1, 0); }},
        {"fraction as int", [&] { line.IntArg(2, 0); }},
        {"word as int", [&] { line.IntArg(4, 0); }},
        {"int overflow", [&] { line.IntArg(8, 0); }},
        {"int above max", [&] { line.IntArg(0, 0, 6); }},
        {"missing int", [&] { line.IntArg(9, 0); }},
        {"number below min", [&] { line.NumberArg(1, 0.0); }},
        {"word as number", [&] { line.NumberArg(4, 0.0); }},
        {"hex as number", [&] { line.NumberArg(5, 0.0); }},
        {"infinite number", [&] { line.NumberArg(6, 0.0); }},
        {"dot as number", [&] { line.NumberArg(7, 0.0); }},
        {"wrong count", [&] { line.ExpectArgs(2); }},
    };
    for (const Bad& b : bad) EXPECT_THROW(b.read(), ScriptError) << b.what;
}

TEST(ScriptLineTest, DescribesErrorsByNumberAndText) {
    const ScriptLine line = ParseScript("\n\njump 1 2").front();
    EXPECT_EQ(DescribeScriptError(line, "unknown command 'jump'"),
              "line 3 \"jump 1 2\": unknown command 'jump'");
}

}  // namespace
}  // namespace vora
