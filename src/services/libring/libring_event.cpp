/*
 * Builds an event as an ordered list of name and value pairs and renders it as one flat JSON
 * object whose values are all strings. The constructor puts the four common parameters first, and
 * callers chain further ones through Parameter and Amount. ToString escapes names and values alike
 * with AppendJsonStringContent. The date and time zone helpers are separate functions that produce
 * text for such values.
 */
#include "services/libring/libring_event.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/core/log.hpp"

namespace vora {

void AppendJsonStringContent(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                // A length of 0 marks bytes that form no valid sequence. One byte is replaced by
                // U+FFFD and scanning resumes at the next, so a bad byte does not swallow the text
                // after it.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // Control bytes without a short form become four-digit escapes: 0x1f is written as
                // 00 followed by its high half 1 and low half f.
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
}

LibringEvent::LibringEvent(std::string dateTime, std::string eventType, std::string app,
                           std::string country) {
    Parameter("dateTime", std::move(dateTime));
    Parameter("eventType", std::move(eventType));
    Parameter("app", std::move(app));
    Parameter("country", std::move(country));
}

LibringEvent& LibringEvent::Parameter(std::string name, std::string value) {
    // Appended without looking for the name, so a repeated name appears twice in the output, in
    // call order.
    parameters_.push_back({std::move(name), std::move(value)});
    return *this;
}

LibringEvent& LibringEvent::Amount(double amount) {
    std::string text;
    if (std::isfinite(amount)) {
        char buffer[64];
        // Six decimals are printed, then trimmed: 1.5 goes from "1.500000" to "1.5", while 2 loses
        // its zeros and then the point.
        std::snprintf(buffer, sizeof buffer, "%.6f", amount);
        text = buffer;
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        // A tiny negative such as -0.0000001 prints as "-0.000000" and would otherwise end as
        // "-0".
        if (text == "-0") text = "0";
    } else {
        text = "0";
    }
    return Parameter("amount", std::move(text));
}

std::string LibringEvent::ToString() const {
    std::string out = "{";
    bool first = true;
    for (const LibringParameter& p : parameters_) {
        if (!first) out += ',';
        first = false;
        out += '"';
        AppendJsonStringContent(out, p.name);
        out += "\":\"";
        AppendJsonStringContent(out, p.value);
        out += '"';
    }
    out += '}';
    return out;
}

std::string LibringDateTime(std::chrono::system_clock::time_point utc) {
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(utc.time_since_epoch()).count();
    // Rounds down for times before 1970 so that the fraction stays within 0 to 999. At -1 ms this
    // gives second -1 and fraction 999, where plain division would give 0 and -1.
    const auto seconds = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
    const int fraction = static_cast<int>(millis - static_cast<long long>(seconds) * 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d+00:00", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, fraction);
    return buffer;
}

std::string LibringTimeZone(int utcOffsetMinutes) {
    // The sign is split off so that division and remainder work on a positive number: -210 gives
    // "UTC-3:30" and 120 gives "UTC+2".
    const char sign = utcOffsetMinutes < 0 ? '-' : '+';
    const int magnitude = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    std::string text = "UTC";
    text += sign;
    text += std::to_string(magnitude / 60);
    if (magnitude % 60 != 0) {
        char minutes[8];
        std::snprintf(minutes, sizeof minutes, ":%02d", magnitude % 60);
        text += minutes;
    }
    return text;
}

}  // namespace vora
