#include "engine/core/log.hpp"

#include <gtest/gtest.h>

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
        if (e.message == "outer") Log::Info("inner");
    });
    Log::Info("outer");
    Log::RemoveSink(handle);
    EXPECT_TRUE(capture.Contains("inner"));
}

}  // namespace
}  // namespace vora
