/*
 * Keeps one start time for the whole process and measures the seconds since it on a replaceable
 * clock.
 */
#include "services/analytics/ad_static_data.hpp"

#include <optional>
#include <utility>

namespace vora {

namespace {

struct AdStart {
    AdStaticData::Clock clock;
    std::optional<std::chrono::steady_clock::time_point> lastAdViewTime;

    std::chrono::steady_clock::time_point Now() const {
        return clock ? clock() : std::chrono::steady_clock::now();
    }
};

AdStart& State() {
    static AdStart state;
    return state;
}

}  // namespace

void AdStaticData::AdStarted() {
    State().lastAdViewTime = State().Now();
}

float AdStaticData::TotalSecondSinceAdStart() {
    AdStart& state = State();
    const auto now = state.Now();
    // Without a start, the moment just read becomes the start, so this call returns exactly 0 and
    // one made 2.5 seconds later returns 2.5.
    if (!state.lastAdViewTime) state.lastAdViewTime = now;
    return std::chrono::duration<float>(now - *state.lastAdViewTime).count();
}

void AdStaticData::SetClock(Clock clock) {
    State().clock = std::move(clock);
    // A start read from the previous clock can't be compared with the new one's times.
    Reset();
}

void AdStaticData::Reset() {
    State().lastAdViewTime.reset();
}

}  // namespace vora
