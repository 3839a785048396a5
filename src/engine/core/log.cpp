/*
 * Filters log messages by level and hands each accepted one to stderr, an optional file and the
 * registered sinks. One process-wide state behind a mutex holds the settings; console and file are
 * written under that lock, sinks are called after it is released. Console and file get one escaped
 * line, while sinks get the message bytes as passed. The UTF-8 functions decide which bytes may
 * stay unescaped, and ScopedLogCapture is a sink that collects entries until it is destroyed.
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
    // Keyed by rising handles, so sinks run in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextHandle = 1;
    LogLevel threshold = LogLevel::Debug;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
    std::unique_ptr<std::ofstream> file;
    std::string filePath;
    // Set when a write fails, not when opening does; SetFile clears it.
    bool fileFailed = false;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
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

// Needs non-empty text, as it reads byte 0 at once. ASCII also yields 0, so callers deal with
// bytes below 0x80 first.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second byte rejects overlong forms (after E0, F0), surrogates (ED A0 80
        // would be U+D800) and values above U+10FFFF (after F4).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first: it keeps byte(1) and the loop below inside the text.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string EscapeControlBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](unsigned char byte) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                escape(byte);
            } else {
                out += text[i];
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        // C1 controls (U+0080..U+009F, "\xC2\x80".."\xC2\x9F") move a terminal's cursor as well.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        // A malformed byte is escaped alone and scanning resumes at the next one, so valid text
        // after it survives. A C1 control is valid UTF-8 and is escaped as a pair: bytes C2 85
        // become the text "\xC2\x85".
        if (length == 0 || c1) {
            const std::size_t bytes = c1 ? 2 : 1;
            for (std::size_t k = 0; k < bytes; ++k) escape(static_cast<unsigned char>(text[i + k]));
            i += bytes;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Below the threshold a message reaches no output at all; consoleLevel then restricts the
        // console further. With the defaults, Info goes to file and sinks but not to stderr.
        if (level < s.threshold) return;
        // A message is one line: whatever it quotes, no byte of it moves the terminal's cursor.
        const std::string line = std::string(LevelName(level)) + ": " + EscapeControlBytes(message) + "\n";
        if (s.consoleEnabled && level >= s.consoleLevel) std::fputs(line.c_str(), stderr);
        if (s.file) {
            *s.file << line;
            // Flushed before the test, since a buffered write could hide a failure until later.
            s.file->flush();
            if (!*s.file) {
                s.file.reset();
                s.fileFailed = true;
                const std::string failed = "error: [Log] Cannot write the log file '" +
                                           EscapeControlBytes(s.filePath) + "'; it is closed\n";
                // Written straight to stderr, because calling Write here would lock the held mutex
                // again.
                std::fputs(failed.c_str(), stderr);
            }
        }
        sinks.reserve(s.sinks.size());
        // Copies let the map change while sinks run; a sink removed by an earlier one still gets
        // this entry.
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
    // The old file is closed first, so after a failed open there is no log file. An empty path
    // just turns file logging off and counts as success.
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

ScopedLogCapture::~ScopedLogCapture() {
    // The sink holds `this`, so it must be unregistered before the object goes.
    Log::RemoveSink(handle_);
}

bool ScopedLogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts entries, not occurrences: a message containing the text twice adds one. Empty text
// matches every entry.
int ScopedLogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace vora
