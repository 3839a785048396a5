#pragma once
// The moment a run's local clock is pinned at (`vora --now 2027-01-15T09:30:00`), for tests and
// screenshots: the clock then stands at that local date and time for the whole run.
#include <cstdint>
#include <optional>
#include <string>

namespace vora {

/// Reads a local date and time "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for
/// the "T"; years 1970..9999) as local file-time ticks (ILocalClock); none for anything else.
std::optional<int64_t> ParseLocalDateTime(const std::string& text);

}  // namespace vora
