#pragma once
// What a script command can reach while it runs, and how it reports progress.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/app/input_sink.hpp"

namespace vora {

class Engine;

/// Progress of a script command after one call.
enum class StepResult {
    Running,        ///< not done yet: call again next frame
    Done,           ///< finished; the next line runs next frame
    DoneSameFrame,  ///< finished without using the frame; the next line runs now (waits)
};

/// The application as script commands see it.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;

    /// Where scripted pointer and key input goes.
    virtual InputSink& Input() = 0;
    /// The running engine (scene lookups, the frame loop).
    virtual Engine& GetEngine() = 0;
    /// Number of the running frame, from 1.
    virtual int64_t Frame() const = 0;
    /// Real seconds since the loop started (the fixed step when headless).
    virtual double Time() const = 0;
    /// Saves the picture of this frame once it is drawn; failures end the run.
    virtual void Screenshot(const std::filesystem::path& file) = 0;
    /// Ends the run at the end of this frame with exit code 0.
    virtual void Quit() = 0;
    /// Resizes the screen to `width` x `height` pixels as a window resize would; false when the
    /// render driver cannot.
    virtual bool Resize(int /*width*/, int /*height*/) { return false; }
};

/// One compiled script line: called once a frame until it is done. Throws ScriptError to stop the run.
using ScriptStep = std::function<StepResult(ScriptContext&)>;

}  // namespace vora
