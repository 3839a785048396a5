#pragma once
#include <cstdint>

#include "engine/platform/local_clock.hpp"

namespace vora {

/// The device's wall clock in its local time zone.
class SystemLocalClock final : public ILocalClock {
public:
    int64_t NowFileTime() const override;

    /// Local file-time ticks of a Unix time (seconds and sub-second ticks) at a UTC offset in seconds.
    static int64_t ToLocalFileTime(int64_t unixSeconds, int64_t subSecondTicks, int64_t utcOffsetSeconds);
};

}  // namespace vora
