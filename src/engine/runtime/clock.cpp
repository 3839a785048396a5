#include "engine/runtime/clock.hpp"

#include <chrono>
#include <thread>

#include "engine/core/error.hpp"

namespace vora {

namespace {
using Steady = std::chrono::steady_clock;
}

double RealClock::Now() const {
    return std::chrono::duration<double>(Steady::now().time_since_epoch()).count();
}

void RealClock::SleepUntil(double time) {
    const double wait = time - Now();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void ManualClock::SleepUntil(double time) {
    if (time > now_) now_ = time;
}

void ManualClock::Advance(double seconds) {
    // A monotonic clock cannot go back; a negative step is a caller's mistake.
    if (!(seconds >= 0.0)) throw ArgumentError("Clock cannot be moved backwards.");
    now_ += seconds;
}

}  // namespace vora
