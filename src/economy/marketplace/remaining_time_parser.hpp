#pragma once
// The countdown text of the shop's offers: "1h 2m 5s " for 3725 s, "0m 5s " for 5 s. Hours only
// when there are any, minutes always, and a space after every part.
#include <string>

namespace vora {

class RemainingTimeParser {
public:
    /// The text of `secondsRemaining`, rounded up to a whole second; a negative or not finite time
    /// reads as 0.
    static std::string Parse(float secondsRemaining);
};

}  // namespace vora
