#pragma once
// Where the engine's analytics call puts events: each event is one JSON object on a line of
// "analytics/events.jsonl" in the data folder ({"event": name, "parameters": {...}}, with
// "excluded": [back end ids] for an event the engine back end was told to skip), written with
// the JSON library. The file is capped: an append that would pass the cap first renames the file
// to "events.1.jsonl" (replacing the older one), so the folder holds at most twice the cap. A line
// torn by a crash is left alone: the next run starts on a fresh line, and readers skip it with a
// note. Runs without a data folder keep events in memory.
//
// Not thread-safe: use from the main thread only.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// One recorded event.
struct StoredAnalyticsEvent {
    std::string name;
    /// The parameters as a JSON object, in the order they were added.
    Json parameters = Json::object();
    /// The back ends that did not receive the event (written as "excluded" when there are any).
    std::vector<std::string> excluded;
};

/// Drivers: FileAnalyticsEventStore, MemoryAnalyticsEventStore.
class AnalyticsEventStore {
public:
    virtual ~AnalyticsEventStore() = default;
    /// Records one event. Throws GeneralError when it cannot be recorded.
    virtual void Append(const StoredAnalyticsEvent& event) = 0;
};

/// Keeps events in memory (runs and tests without a data folder); the oldest go past `capacity`.
class MemoryAnalyticsEventStore final : public AnalyticsEventStore {
public:
    explicit MemoryAnalyticsEventStore(std::size_t capacity = 10'000) : capacity_(capacity) {}

    void Append(const StoredAnalyticsEvent& event) override;
    const std::vector<StoredAnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::size_t capacity_;
    std::vector<StoredAnalyticsEvent> events_;
};

/// The file names of the store inside its folder.
inline constexpr const char* kAnalyticsFolderName = "analytics";
inline constexpr const char* kAnalyticsEventsFileName = "events.jsonl";
inline constexpr const char* kAnalyticsOlderEventsFileName = "events.1.jsonl";

/// Appends events to `folder`/events.jsonl, one JSON object a line.
class FileAnalyticsEventStore final : public AnalyticsEventStore {
public:
    /// 1 MiB a file: about 5,000 events.
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 1024 * 1024;

    /// `folder` is made on the first append when missing. A cap below one line still keeps the
    /// newest event (the file then holds that line alone).
    explicit FileAnalyticsEventStore(std::filesystem::path folder,
                                     std::uintmax_t maxFileBytes = kDefaultMaxFileBytes);
    ~FileAnalyticsEventStore() override;
    FileAnalyticsEventStore(const FileAnalyticsEventStore&) = delete;
    FileAnalyticsEventStore& operator=(const FileAnalyticsEventStore&) = delete;

    /// Writes the line and hands it to the system (no sync): a killed process keeps it.
    void Append(const StoredAnalyticsEvent& event) override;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path CurrentFile() const { return folder_ / kAnalyticsEventsFileName; }
    std::filesystem::path OlderFile() const { return folder_ / kAnalyticsOlderEventsFileName; }

private:
    void Open();
    void Close();
    void Rotate();

    std::filesystem::path folder_;
    std::uintmax_t maxFileBytes_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

/// What a reader found in the store's folder.
struct AnalyticsEventLog {
    /// Every readable event, oldest first (the older file's, then the current file's).
    std::vector<StoredAnalyticsEvent> events;
    /// One note a line that was skipped: "events.jsonl:12: not a JSON object" (escaped).
    std::vector<std::string> skipped;
};

/// The line the store writes for `event` (without the line end).
std::string AnalyticsEventLine(const StoredAnalyticsEvent& event);

/// Reads the lines of one open file (named `fileName` in the notes) into `log`; false when reading
/// failed part way (what was read stays in `log`).
bool ReadAnalyticsEventLines(std::FILE* file, const std::string& fileName, AnalyticsEventLog& log);

/// Reads the store's files in `folder`; missing files hold no events. A line that is not a JSON
/// object with a string "event" and an object "parameters" (a torn last line, garbage) is skipped
/// with a note. Throws GeneralError when a file exists but cannot be read.
AnalyticsEventLog ReadAnalyticsEvents(const std::filesystem::path& folder);

}  // namespace vora
