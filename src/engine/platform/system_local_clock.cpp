/*
 * Reads the system clock, looks up the zone's offset for that moment and turns both into local
 * file-time ticks; the arithmetic sits in a static method that needs no clock.
 */
#include "engine/platform/system_local_clock.hpp"

#include <chrono>
#include <ctime>

namespace vora {

int64_t SystemLocalClock::ToLocalFileTime(int64_t unixSeconds, int64_t subSecondTicks,
                                          int64_t utcOffsetSeconds) {
    return kUnixEpochFileTime + (unixSeconds + utcOffsetSeconds) * ManualLocalClock::kTicksPerSecond +
           subSecondTicks;
}

int64_t SystemLocalClock::NowFileTime() const {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
    // Only the part below one second, in units of 100 ns: 0.25 s gives 2,500,000. Whole seconds
    // are passed separately, so nothing is counted twice.
    const int64_t ticks =
        duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch - seconds).count();
    const std::time_t now = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    // The zone's offset at this moment (daylight saving included); UTC when it is unknown.
    const int64_t offset = localtime_r(&now, &local) ? static_cast<int64_t>(local.tm_gmtoff) : 0;
    return ToLocalFileTime(seconds.count(), ticks, offset);
}

}  // namespace vora
