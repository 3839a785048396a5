#pragma once
// The engine log. Messages carry their own area prefix ("[Gameplay] ...");
// sinks receive every line at or above the threshold.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vora {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// One log line as handed to sinks.
struct LogEntry {
    LogLevel level;
    std::string message;
};

/// Process-wide log with replaceable sinks.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Adds a sink; returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
    /// Lines below this level reach no sink (the console sink has its own filter).
    static void SetThreshold(LogLevel level);
    /// The default console sink writes warnings and errors to stderr; tools silence it.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    /// Also writes every line to this file (appending); empty closes it. A line that cannot be
    /// written closes the file with one error on the console; FileFailed() then stays true.
    static bool SetFile(const std::string& path);
    /// True when a line could not be written to the log file since it was last set.
    static bool FileFailed();
    static const char* LevelName(LogLevel level);
};

/// True when `text` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsWellFormedUtf8(std::string_view text);
/// Length of the well-formed UTF-8 sequence at the start of `text` (shortest form, no surrogates,
/// at most U+10FFFF), or 0 when its first byte starts none.
std::size_t Utf8SequenceLength(std::string_view text);

/// `text` with control bytes (below 0x20, 0x7F and the C1 controls U+0080..U+009F) and bytes that
/// are not part of well-formed UTF-8 written as \xNN, for terminals and log files. Its result is
/// printable UTF-8 that escaping again leaves as it is.
std::string EscapeControlBytes(std::string_view text);

/// Collects log lines for the lifetime of the object (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// True when some captured line contains the text.
    bool Contains(std::string_view text) const;
    /// Number of captured lines containing the text.
    int Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    int handle_;
    std::vector<LogEntry> entries_;
};

}  // namespace vora
