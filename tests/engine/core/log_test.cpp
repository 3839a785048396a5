#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vora {
namespace {

TEST(Log, CaptureSeesLinesWhileAlive) {
    Log::Info("[Gameplay] before");
    {
        ScopedLogCapture capture;
        Log::Info("[Gameplay] one");
        Log::Error("[Config] two");
        ASSERT_EQ(capture.Entries().size(), 2u);
        EXPECT_EQ(capture.Entries()[1].level, LogLevel::Error);
        EXPECT_TRUE(capture.Contains("[Config] two"));
        EXPECT_EQ(capture.Count("[Gameplay]"), 1);
    }
    ScopedLogCapture later;
    Log::Warning("after");
    EXPECT_EQ(later.Entries().size(), 1u);
}

TEST(Log, ASinkMayLogWithoutDeadlock) {
    ScopedLogCapture capture;
    int handle = Log::AddSink([](const LogEntry& e) {
        // The inner message does not match, so the recursion stops after one level. A lock held
        // while sinks run would hang here.
        if (e.message == "outer") Log::Info("inner");
    });
    Log::Info("outer");
    Log::RemoveSink(handle);
    EXPECT_TRUE(capture.Contains("inner"));
}

TEST(Log, ControlBytesReachTheConsoleAndTheFileEscaped) {
    EXPECT_EQ(EscapeControlBytes("plain text, äöü"), "plain text, äöü");
    EXPECT_EQ(EscapeControlBytes(std::string("a\x1b[2Jb\r\n\t\x7f", 10)), "a\\x1B[2Jb\\x0D\\x0A\\x09\\x7F");
    EXPECT_EQ(EscapeControlBytes(std::string("nul\0!", 5)), "nul\\x00!");
    // Bytes that are no well-formed UTF-8, and C1 controls, are escaped byte by byte; what comes
    // out is printable and escaping it again changes nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC3", "\\xC3"},                             // a cut sequence at the end
        {"\xC3(", "\\xC3("},                           // a lead byte without its continuation
        {"\x80x", "\\x80x"},                           // a continuation byte alone
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xC2\x9B[2J", "\\xC2\\x9B[2J"},              // the C1 control sequence introducer
        {"\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},  // kept
    };
    for (const auto& [raw, escaped] : cases) {
        EXPECT_EQ(EscapeControlBytes(raw), escaped) << escaped;
        EXPECT_EQ(EscapeControlBytes(escaped), escaped);
    }

    const auto file = std::filesystem::temp_directory_path() / "vora_log_escape_test.log";
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::SetFile(file.string()));
    ScopedLogCapture capture;
    Log::Info("[Script] \x1b]0;title\x07 line\nnext");
    Log::SetFile("");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "info: [Script] \\x1B]0;title\\x07 line\\x0Anext\n");
    // Sinks get the message as it was written.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "[Script] \x1b]0;title\x07 line\nnext");
    std::filesystem::remove(file);
}

TEST(Log, AFileThatCannotBeWrittenIsClosedAndTold) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // This device opens normally but fails writes as if the disk were full, so the error can
    // appear only once a line is logged.
    ASSERT_TRUE(Log::SetFile("/dev/full"));
    EXPECT_FALSE(Log::FileFailed());
    Log::Info("[Test] lost");
    EXPECT_TRUE(Log::FileFailed());
    Log::Info("[Test] the console still works");
    ASSERT_TRUE(Log::SetFile(""));
    EXPECT_FALSE(Log::FileFailed()) << "setting the file again starts afresh";
}

}  // namespace
}  // namespace vora
