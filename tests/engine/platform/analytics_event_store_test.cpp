/*
 * Exercises the analytics event log by appending through a store and reading the folder back with
 * ReadAnalyticsEvents, which returns the parsed events together with a note for each line it had
 * to skip. Several tests write the file by hand instead, to put broken lines in front of the
 * reader. The small number in each event's parameters marks its place in the sequence, so a test
 * can tell which events survived a rotation. The in-memory store is checked against the same idea
 * of keeping the newest.
 */
#include "engine/platform/analytics_event_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/error.hpp"
#include "temp_dir.hpp"

namespace vora {
namespace {

using testing::TempDir;

StoredAnalyticsEvent Event(const std::string& name, int n) {
    return StoredAnalyticsEvent{name, Json{{"n", n}}, {}};
}

// Binary mode keeps the bytes as stored, so counting line ends counts real ones.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileAnalyticsEventStore, AppendsOneJsonObjectALineAndReadsThemBackInOrder) {
    TempDir dir;
    {
        FileAnalyticsEventStore store(dir / "analytics");
        store.Append(Event("AppStart", 1));
        // Texts are escaped by the JSON writer: a quote, a line end, a control byte, text that is not
        // UTF-8 (replaced), so each event stays one line.
        store.Append(
            StoredAnalyticsEvent{"UrlButtonClick", Json{{"url", "a\"b\nc\x01\xff"}}, {"EngineAnalytics"}});
    }
    const std::string text = Read(dir / "analytics" / kAnalyticsEventsFileName);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // An event with no exclusions writes no key for them at all.
    EXPECT_EQ(text.substr(0, text.find('\n')), R"({"event":"AppStart","parameters":{"n":1}})");

    const AnalyticsEventLog log = ReadAnalyticsEvents(dir / "analytics");
    EXPECT_TRUE(log.skipped.empty());
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[0].name, "AppStart");
    EXPECT_TRUE(log.events[0].excluded.empty());
    // The lone byte FF came back as EF BF BD, the UTF-8 form of the replacement character; the
    // rest is unchanged.
    EXPECT_EQ(log.events[1].parameters["url"], "a\"b\nc\x01\xEF\xBF\xBD");
    EXPECT_EQ(log.events[1].excluded, std::vector<std::string>{"EngineAnalytics"});
}

TEST(FileAnalyticsEventStore, RotatesToOneOlderFileAtTheCap) {
    TempDir dir;
    // Every n used here has one digit, so this length fits all eight lines.
    const std::string line = AnalyticsEventLine(Event("E", 0)) + "\n";
    // Three lines a file: the fourth starts a new file, the seventh replaces the older one.
    FileAnalyticsEventStore store(dir / "a", line.size() * 3);
    for (int n = 0; n < 8; ++n) store.Append(Event("E", n));
    const AnalyticsEventLog log = ReadAnalyticsEvents(dir / "a");
    ASSERT_EQ(log.events.size(), 5u);
    // Events 0 to 2 are gone with the replaced file, the older file holds 3 to 5 and the current
    // one 6 and 7, so index 0 reads 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(log.events[static_cast<std::size_t>(i)].parameters["n"], i + 3);
    EXPECT_LE(std::filesystem::file_size(store.CurrentFile()), line.size() * 3);
    EXPECT_LE(std::filesystem::file_size(store.OlderFile()), line.size() * 3);
}

TEST(FileAnalyticsEventStore, ACapBelowOneLineKeepsTheNewestEvent) {
    TempDir dir;
    // Any line is longer than 4 bytes, yet it is still written; both events survive because each
    // gets a file of its own.
    FileAnalyticsEventStore store(dir / "a", 4);
    store.Append(Event("E", 1));
    store.Append(Event("E", 2));
    const AnalyticsEventLog log = ReadAnalyticsEvents(dir / "a");
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events.back().parameters["n"], 2);
}

TEST(FileAnalyticsEventStore, ATornLastLineStaysOnItsOwnLineWhenTheNextRunAppends) {
    TempDir dir;
    std::filesystem::create_directories(dir / "a");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the read below.
    std::ofstream(dir / "a" / kAnalyticsEventsFileName, std::ios::binary)
        << AnalyticsEventLine(Event("E", 1)) << "\n{\"event\":\"E\",\"param";
    EXPECT_EQ(ReadAnalyticsEvents(dir / "a").skipped,
              std::vector<std::string>{"events.jsonl:2: a torn last line"});
    {
        FileAnalyticsEventStore store(dir / "a");
        store.Append(Event("E", 2));
    }
    const AnalyticsEventLog log = ReadAnalyticsEvents(dir / "a");
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].parameters["n"], 2);
    EXPECT_EQ(log.skipped, std::vector<std::string>{"events.jsonl:2: not JSON"});
}

TEST(FileAnalyticsEventStore, ReadersSkipLinesThatAreNoEventsWithANote) {
    TempDir dir;
    std::filesystem::create_directories(dir / "a");
    std::ofstream(dir / "a" / kAnalyticsEventsFileName, std::ios::binary)
        << "[1,2]\n"
        << R"({"event":3,"parameters":{}})"
        << "\n"
        << R"({"event":"E"})"
        << "\n"
        << "\n"
        << std::string(300 * 1024, 'x') << "\n"
        << std::string("{\"event\":\"E\",\0\"parameters\":{}}\n", 31) << AnalyticsEventLine(Event("E", 7))
        << "\n";
    const AnalyticsEventLog log = ReadAnalyticsEvents(dir / "a");
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].parameters["n"], 7);
    EXPECT_EQ(log.skipped,
              (std::vector<std::string>{
                  "events.jsonl:1: not an event object", "events.jsonl:2: not an event object",
                  "events.jsonl:3: not an event object", "events.jsonl:5: a line longer than 262144 bytes",
                  "events.jsonl:6: not JSON"}));
}

TEST(FileAnalyticsEventStore, AFolderInPlaceOfTheFileFailsLoudlyAndReadsAsAnError) {
    TempDir dir;
    // A directory with the log's own name makes opening it as a file fail.
    std::filesystem::create_directories(dir / "a" / kAnalyticsEventsFileName);
    FileAnalyticsEventStore store(dir / "a");
    EXPECT_THROW(store.Append(Event("E", 1)), GeneralError);
    EXPECT_THROW(ReadAnalyticsEvents(dir / "a"), GeneralError);
    // A missing folder holds no events.
    EXPECT_TRUE(ReadAnalyticsEvents(dir / "none").events.empty());
}

TEST(MemoryAnalyticsEventStore, KeepsTheNewestUpToItsCapacity) {
    MemoryAnalyticsEventStore store(2);
    for (int n = 0; n < 3; ++n) store.Append(Event("E", n));
    ASSERT_EQ(store.Events().size(), 2u);
    // With room for two, adding 2 pushed out 0, so the oldest left is 1.
    EXPECT_EQ(store.Events()[0].parameters["n"], 1);
}

}  // namespace
}  // namespace vora
