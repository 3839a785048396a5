/*
 * Collects an event's parameters and excluded back ends, and renders the values as debug text or
 * JSON. The Parameter overloads all end in Add, which relies on Find to keep names unique. Both
 * output forms share the same shortest float text, so a number reads alike in the log and in the
 * JSON.
 */
#include "services/analytics/analytics_event.hpp"

#include <cstdlib>

#include "engine/core/float_text.hpp"
#include "engine/core/log.hpp"

namespace vora {

namespace {

std::string FloatText(float value) {
    return ShortestFloatText(value);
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
        // Widening 0.1f directly would give about 0.10000000149; parsing its shortest text gives
        // the double nearest 0.1.
        return std::strtod(FloatText(*f).c_str(), nullptr);
    }
    return std::get<std::string>(value);
}

AnalyticsEvent::AnalyticsEvent(std::string eventName) : eventName_(std::move(eventName)) {
    // Ten parameters fit before the vector has to reallocate; more are still accepted.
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

// The pointer leads into parameters_, so adding another parameter may invalidate it.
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
    // Names are unique here because Add refuses repeats, so no assignment replaces an earlier
    // value.
    for (const auto& [key, value] : parameters_) json[key] = AnalyticsValueJson(value);
    return json;
}

}  // namespace vora
