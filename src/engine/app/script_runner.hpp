#pragma once
// Runs a compiled script one line after another, a frame apart, letting
// commands span frames. Tick() is called once a frame in the Input phase.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/script_command_registry.hpp"

namespace vora {

/// A script being played.
class ScriptRunner {
public:
    /// Compiles every line; ScriptError naming the first bad line ("line 3 \"...\": ...").
    ScriptRunner(std::vector<ScriptLine> lines, const ScriptCommandRegistry& registry);
    /// Compiles a script text.
    static ScriptRunner FromText(std::string_view text, const ScriptCommandRegistry& registry);

    /// Runs this frame's share of the script; ScriptError naming the line when a command fails.
    void Tick(ScriptContext& context);
    /// True once the last line is done.
    bool Finished() const { return next_ >= entries_.size(); }
    /// The line running now or next, none when finished.
    const ScriptLine* Current() const { return Finished() ? nullptr : &entries_[next_].line; }
    std::size_t LineCount() const { return entries_.size(); }

private:
    struct Entry {
        ScriptLine line;
        ScriptStep step;
    };

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace vora
