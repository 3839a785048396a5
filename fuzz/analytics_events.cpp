// The analytics event store's files (engine/platform/analytics_event_store), as `vora analytics`
// reads them after a crash or a hand edit: any bytes give events and notes, never a crash; every
// event read is written again as one line that reads back as the same event.
#include <cstdio>
#include <string>

#include "engine/platform/analytics_event_store.hpp"
#include "fuzz_harness.hpp"

namespace vora::fuzz {
namespace {

// The lines of `bytes` as the store's reader takes them from a file.
AnalyticsEventLog Read(std::string_view bytes) {
    AnalyticsEventLog log;
    if (bytes.empty()) return log;
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!file) Fail("fmemopen failed");
    if (!ReadAnalyticsEventLines(file, "events.jsonl", log)) Fail("reading memory failed");
    std::fclose(file);
    return log;
}

}  // namespace

VORA_FUZZ_HARNESS(analytics_events) {
    const AnalyticsEventLog log = Read(input);
    for (const StoredAnalyticsEvent& event : log.events) {
        const std::string line = AnalyticsEventLine(event);
        if (line.find('\n') != std::string::npos) Fail("an event line holds a line end");
        const AnalyticsEventLog again = Read(line + "\n");
        if (again.events.size() != 1 || !again.skipped.empty()) Fail("a written event does not read back");
        if (AnalyticsEventLine(again.events[0]) != line) Fail("a written event reads back differently");
    }
}

}  // namespace vora::fuzz
