#include "services/analytics/analytics_event.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.hpp"

namespace vora {

namespace {

// The shortest text that reads back as the same float, fixed or scientific, whichever is shorter.
std::string FloatText(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    // The browser's C++ library has no to_chars for floats: find the fewest significant digits
    // that read back as the value, then write them as to_chars would (the C locale's point).
    if (value != value) return "nan";
    if (value > 3.4028235e38f || value < -3.4028235e38f) return value < 0 ? "-inf" : "inf";
    char scientific[48];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    const char* e = std::strchr(scientific, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent),
                  static_cast<double>(value));
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
#endif
}

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
    return std::get<std::string>(value);
}

Json AnalyticsValueJson(const AnalyticsValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        // JSON has no infinity or NaN: those go as null.
        if (*f != *f || *f > 3.4e38f || *f < -3.4e38f) return nullptr;
        return std::strtod(FloatText(*f).c_str(), nullptr);
    }
    return std::get<std::string>(value);
}

AnalyticsEvent::AnalyticsEvent(std::string eventName) : eventName_(std::move(eventName)) {
    parameters_.reserve(10);
}

AnalyticsEvent& AnalyticsEvent::Add(std::string name, AnalyticsValue value) {
    if (Find(name)) {
        Log::Warning("[Analytics] Parameter '" + EscapeControlBytes(name) + "' of event '" +
                     EscapeControlBytes(eventName_) + "' was added twice; the first value stays.");
        return *this;
    }
    parameters_.emplace_back(std::move(name), std::move(value));
    return *this;
}

AnalyticsEvent& AnalyticsEvent::DontLogTo(std::string serviceID) {
    excludedServices_.push_back(std::move(serviceID));
    return *this;
}

const AnalyticsValue* AnalyticsEvent::Find(std::string_view name) const {
    for (const auto& [key, value] : parameters_)
        if (key == name) return &value;
    return nullptr;
}

bool AnalyticsEvent::IsExcluded(std::string_view serviceID) const {
    for (const std::string& id : excludedServices_)
        if (id == serviceID) return true;
    return false;
}

Json AnalyticsEvent::ParametersJson() const {
    Json json = Json::object();
    for (const auto& [key, value] : parameters_) json[key] = AnalyticsValueJson(value);
    return json;
}

}  // namespace vora
