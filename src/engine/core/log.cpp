/*
 * Sends each log message that passes the threshold to stderr, an optional file and the registered
 * sinks, in that order. One process-wide state holds the settings, the open file and the sinks,
 * and its mutex guards them all. Console and file get an escaped line with the level in front,
 * written under the lock; sinks get the level and the unescaped message after the lock is
 * released. The capture class is one such sink, registered for its own lifetime.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace vora {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextHandle = 1;
    LogLevel threshold = LogLevel::Debug;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
    std::unique_ptr<std::ofstream> file;
    std::string filePath;
    bool fileFailed = false;
};

// Built on the first call, so code that logs during static initialisation still finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::string EscapeControlBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Compared as unsigned: where char is signed, bytes from 0x80 up would be negative and
        // pass the "< 0x20" test, escaping all UTF-8 text. A newline, 0x0A, becomes the four
        // characters \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The threshold comes before every output, so a console level below it has no further
        // effect.
        if (level < s.threshold) return;
        // A message is one line: whatever it quotes, no byte of it moves the terminal's cursor.
        const std::string line = std::string(LevelName(level)) + ": " + EscapeControlBytes(message) + "\n";
        if (s.consoleEnabled && level >= s.consoleLevel) std::fputs(line.c_str(), stderr);
        if (s.file) {
            *s.file << line;
            // Flushing each line makes a failed write show in the stream state now, while the loss
            // can still be reported.
            s.file->flush();
            if (!*s.file) {
                s.file.reset();
                s.fileFailed = true;
                const std::string failed = "error: [Log] Cannot write the log file '" +
                                           EscapeControlBytes(s.filePath) + "'; it is closed\n";
                // Goes straight to stderr, whatever the console settings: Write() would lock the
                // mutex this thread already holds.
                std::fputs(failed.c_str(), stderr);
            }
        }
        sinks.reserve(s.sinks.size());
        // Copied in handle order, which is the order of adding. A sink removed after this point
        // can still receive this one message.
        for (auto& [handle, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    LogEntry entry{level, std::string(message)};
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int handle = s.nextHandle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

void Log::SetThreshold(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().threshold = level;
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    // The old file is closed before the new one is tried, so when opening fails, false is returned
    // and no file is written.
    State().file.reset();
    State().filePath = path;
    State().fileFailed = false;
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) return false;
    State().file = std::move(file);
    return true;
}

bool Log::FileFailed() {
    std::lock_guard lock(State().mutex);
    return State().fileFailed;
}

ScopedLogCapture::ScopedLogCapture()
    : handle_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}

// The sink holds a pointer to this object, so it must be unregistered before the entries go away.
ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(handle_);
}

bool ScopedLogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int ScopedLogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace vora
