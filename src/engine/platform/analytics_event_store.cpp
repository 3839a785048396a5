/*
 * Writes analytics events as JSON lines to a size-capped file, or keeps them in a bounded list in
 * memory, and parses such files back into events and notes. Append on the file store drives the
 * writing: it opens the file when none is open, rotates when the new line would pass the cap, then
 * writes and flushes. size_ tracks the length of the open file; Close zeroes it and Open measures
 * it again. Reading collects blocks into lines and takes the rotated file before the current one.
 */
#include "engine/platform/analytics_event_store.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/durable_storage.hpp"

namespace vora {

namespace {

// A line longer than this is not one the store wrote; readers skip it unread.
constexpr std::size_t kMaxLineBytes = 256 * 1024;

std::string SystemReason() {
    return std::strerror(errno);
}

}  // namespace

// A capacity of 0 stores nothing. Otherwise the oldest goes first: with capacity 3 and a, b, c
// held, adding d leaves b, c, d.
void MemoryAnalyticsEventStore::Append(const StoredAnalyticsEvent& event) {
    if (capacity_ == 0) return;
    if (events_.size() >= capacity_) events_.erase(events_.begin());
    events_.push_back(event);
}

// The compact dump escapes line breaks inside strings, so an event cannot spread over two lines.
std::string AnalyticsEventLine(const StoredAnalyticsEvent& event) {
    Json line = Json::object();
    line["event"] = event.name;
    // The reader skips lines whose parameters are not an object, so any other value is written as
    // {}.
    line["parameters"] = event.parameters.is_object() ? event.parameters : Json::object();
    if (!event.excluded.empty()) line["excluded"] = event.excluded;
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

FileAnalyticsEventStore::FileAnalyticsEventStore(std::filesystem::path folder, std::uintmax_t maxFileBytes)
    : folder_(std::move(folder)), maxFileBytes_(maxFileBytes) {}

FileAnalyticsEventStore::~FileAnalyticsEventStore() {
    Close();
}

void FileAnalyticsEventStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        throw GeneralError("cannot make the analytics folder " + folder_.string() + ": " + error.message());
    const std::filesystem::path path = CurrentFile();
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        throw GeneralError(path.string() + " is not a regular file");
    // Append mode puts every write at the end whatever the position, and the + allows the read of
    // the last byte below.
    file_ = std::fopen(path.c_str(), "a+b");
    if (!file_) throw GeneralError("cannot open " + path.string() + ": " + SystemReason());
    if (std::fseek(file_, 0, SEEK_END) != 0) {
        Close();
        throw GeneralError("cannot seek in " + path.string() + ": " + SystemReason());
    }
    const long end = std::ftell(file_);
    size_ = end > 0 ? static_cast<std::uintmax_t>(end) : 0;
    if (size_ == 0) return;
    // A line torn by a crash stays on its own line: the next event starts a fresh one.
    std::fseek(file_, -1, SEEK_END);
    const int last = std::fgetc(file_);
    // C requires a positioning call between a read and a write on the same stream, so this seek
    // must stay even though writes append anyway.
    std::fseek(file_, 0, SEEK_END);
    if (last != '\n' && std::fputc('\n', file_) != EOF) ++size_;
}

void FileAnalyticsEventStore::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

// A throw leaves the store closed, so the next Append opens the current file again and retries the
// rotation if its line still does not fit.
void FileAnalyticsEventStore::Rotate() {
    Close();
    std::error_code error;
    // The older file goes first: a rename over an existing file makes some file systems (ext4)
    // write the renamed file's data out at once, which would stall the frame for milliseconds.
    std::filesystem::remove(OlderFile(), error);
    std::filesystem::rename(CurrentFile(), OlderFile(), error);
    if (error) throw GeneralError("cannot rotate " + CurrentFile().string() + ": " + error.message());
    Open();
}

void FileAnalyticsEventStore::Append(const StoredAnalyticsEvent& event) {
    std::string line = AnalyticsEventLine(event);
    line += '\n';
    if (!file_) Open();
    // With a cap of 100 and 90 bytes held, a line of 10 fits and one of 11 rotates. An empty file
    // takes a line of any length, since rotating could not make more room.
    if (size_ > 0 && size_ + line.size() > maxFileBytes_) Rotate();
    const std::size_t written = std::fwrite(line.data(), 1, line.size(), file_);
    if (written != line.size() || std::fflush(file_) != 0) {
        // Taken before Close, because fclose may change errno.
        const std::string reason = SystemReason();
        // Opened again on the next event, which then starts on a fresh line.
        Close();
        throw GeneralError("cannot write to " + CurrentFile().string() + ": " + reason);
    }
    size_ += line.size();
    PersistDurableWrites();
}

bool ReadAnalyticsEventLines(std::FILE* file, const std::string& fileName, AnalyticsEventLog& log) {
    const std::string name = EscapeControlBytes(fileName);
    std::string line;
    bool overlong = false;
    int number = 0;
    // Handles one collected line and resets for the next; ended is false for text after the last
    // line end. Blank lines are counted but get no note, so the numbers match the file.
    auto finish = [&](bool ended) {
        ++number;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (overlong) {
            log.skipped.push_back(where + "a line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        } else if (!line.empty()) {
            Json parsed = Json::parse(line, nullptr, false);
            if (parsed.is_discarded()) {
                // Once Open has closed off a torn line with a line end, it counts as not JSON.
                log.skipped.push_back(where + (ended ? "not JSON" : "a torn last line"));
            } else if (!parsed.is_object() || !parsed.contains("event") || !parsed["event"].is_string() ||
                       !parsed.contains("parameters") || !parsed["parameters"].is_object()) {
                log.skipped.push_back(where + "not an event object");
            } else {
                StoredAnalyticsEvent event{
                    parsed["event"].get<std::string>(), std::move(parsed["parameters"]), {}};
                if (const auto found = parsed.find("excluded"); found != parsed.end() && found->is_array())
                    for (const Json& id : *found)
                        if (id.is_string()) event.excluded.push_back(id.get<std::string>());
                log.events.push_back(std::move(event));
            }
        }
        line.clear();
        overlong = false;
    };
    auto append = [&](const char* bytes, std::size_t count) {
        if (overlong) return;
        line.append(bytes, count);
        // Exactly 262144 bytes still pass. Past that the rest of the line is dropped until finish
        // resets the flag, so a huge line cannot fill memory.
        if (line.size() > kMaxLineBytes) {
            overlong = true;
            line.clear();
        }
    };
    // Read in blocks rather than by text lines, so a NUL byte stays inside its line.
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (buffer[i] != '\n') continue;
            append(buffer + start, i - start);
            finish(true);
            start = i + 1;
        }
        append(buffer + start, count - start);
    }
    if (!line.empty() || overlong) finish(false);
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    return std::ferror(file) == 0;
}

namespace {

// Reads `path` line by line into `log`; a missing file adds nothing.
void ReadEventsFile(const std::filesystem::path& path, AnalyticsEventLog& log) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    if (!std::filesystem::is_regular_file(path, error))
        throw GeneralError(EscapeControlBytes(path.string()) + " is not a regular file");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw GeneralError("cannot open " + EscapeControlBytes(path.string()) + ": " + SystemReason());
    const bool read = ReadAnalyticsEventLines(file, path.filename().string(), log);
    std::fclose(file);
    if (!read) throw GeneralError("cannot read " + EscapeControlBytes(path.string()));
}

}  // namespace

AnalyticsEventLog ReadAnalyticsEvents(const std::filesystem::path& folder) {
    AnalyticsEventLog log;
    ReadEventsFile(folder / kAnalyticsOlderEventsFileName, log);
    ReadEventsFile(folder / kAnalyticsEventsFileName, log);
    return log;
}

}  // namespace vora
