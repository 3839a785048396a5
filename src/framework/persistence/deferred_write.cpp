#include "framework/persistence/deferred_write.hpp"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

DeferredWrite::DeferredWrite(Writer write, double delaySeconds)
    : write_(std::move(write)), delaySeconds_(delaySeconds) {}

DeferredWrite::~DeferredWrite() {
    Flush();
}

void DeferredWrite::Schedule() {
    if (scheduled_) return;
    if (FrameRoutineRunner::IsQuitting()) {
        Write();
        return;
    }
    FrameLoop& loop = Engine::Current()->Loop();
    focusChanged_ = loop.FocusChanged().AddListener([this](bool focused) {
        if (!focused) Flush();
    });
    quitting_ = loop.Quitting().AddListener([this] { Flush(); });
    routine_ = FrameRoutineRunner::Run(Wait());
    if (!scheduled_) {
        // The runner refused the routine: nothing will come back for this write.
        focusChanged_.Disconnect();
        quitting_.Disconnect();
        Write();
    }
}

bool DeferredWrite::Flush() {
    if (!scheduled_) return false;
    // Stopping the routine ends it through Finish; without a reachable runner finish here.
    if (RoutineHandle routine = std::exchange(routine_, {})) FrameRoutineRunner::Stop(routine);
    Finish();
    return true;
}

Routine DeferredWrite::Wait() {
    // However the routine ends (its wait is over, it is stopped, or the runner is destroyed
    // with it), the pending write is not dropped.
    struct Finisher {
        DeferredWrite* owner;
        ~Finisher() { owner->Finish(); }
    } finisher{this};
    scheduled_ = true;
    co_await WaitForSeconds(delaySeconds_);
}

void DeferredWrite::Finish() {
    if (!scheduled_) return;
    scheduled_ = false;
    routine_ = {};
    focusChanged_.Disconnect();
    quitting_.Disconnect();
    Write();
}

void DeferredWrite::Write() noexcept {
    // Runs from destructors of the owner and of the routine: nothing may escape.
    try {
        write_();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Save] Deferred write failed: ") + e.what());
    } catch (...) {
        Log::Error("[Save] Deferred write failed.");
    }
}

}  // namespace vora
