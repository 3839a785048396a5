#include "economy/marketplace/remaining_time_parser.hpp"

#include <cmath>
#include <cstdint>

namespace vora {

std::string RemainingTimeParser::Parse(float secondsRemaining) {
    // A day is far longer than any countdown of the shop; the cap keeps the cast defined.
    constexpr double kLongest = 1e9;
    double seconds = std::isfinite(secondsRemaining) ? std::ceil(static_cast<double>(secondsRemaining)) : 0.0;
    if (seconds < 0) seconds = 0;
    if (seconds > kLongest) seconds = kLongest;
    const auto s = static_cast<std::int64_t>(seconds);
    const std::int64_t hours = s / 3600;
    const std::int64_t minutes = (s / 60) % 60;
    const std::int64_t rest = s % 60;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + "h ";
    text += std::to_string(minutes) + "m ";
    text += std::to_string(rest) + "s ";
    return text;
}

}  // namespace vora
