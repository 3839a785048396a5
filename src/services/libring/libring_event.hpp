#pragma once
// The events the game reports to Libring and their text. An event is an ordered list of named text
// values written as one flat JSON object; the text is made once, when the event is logged, and then
// kept and sent as it is.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vora {

/// One named value of an event.
struct LibringParameter {
    std::string name;
    std::string value;
};

/// A business event: "dateTime", "eventType", "app", "country", then the builders' parameters.
class LibringEvent {
public:
    LibringEvent(std::string dateTime, std::string eventType, std::string app, std::string country);

    /// Adds one parameter after the ones already there.
    LibringEvent& Parameter(std::string name, std::string value);
    /// "adType".
    LibringEvent& AdType(std::string adType) { return Parameter("adType", std::move(adType)); }
    /// "campaign": the install source.
    LibringEvent& InstallSource(std::string source) { return Parameter("campaign", std::move(source)); }
    /// "amountUnits".
    LibringEvent& AmountUnits(std::string units) { return Parameter("amountUnits", std::move(units)); }
    /// "amount" as invariant decimal text (a '.' before the fraction, no exponent, no trailing zeros).
    LibringEvent& Amount(double amount);

    const std::vector<LibringParameter>& Parameters() const { return parameters_; }

    /// {"name":"value",...} in the order added. Names and values are escaped as JSON strings, so a
    /// quote or a control byte in a value can neither break the object nor add a member; bytes
    /// that are not UTF-8 become U+FFFD. Plain values are written exactly as they are.
    std::string ToString() const;

private:
    std::vector<LibringParameter> parameters_;
};

/// `text` as the inside of a JSON string: '"' and '\' escaped, control bytes as \n, \t, ... or
/// \u00XX, bytes that are not UTF-8 as U+FFFD. Appends to `out`.
void AppendJsonStringContent(std::string& out, std::string_view text);

/// "yyyy-MM-dd HH:mm:ss.fff+00:00" of a UTC moment.
std::string LibringDateTime(std::chrono::system_clock::time_point utc);
/// "UTC+1", "UTC-5", "UTC+0"; an offset with minutes "UTC+5:30".
std::string LibringTimeZone(int utcOffsetMinutes);

}  // namespace vora
