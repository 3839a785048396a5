#pragma once
// JSON mapping of public fields. Members are written under their field names in
// declared order (base-class fields first); reading overwrites only the members
// present, so missing members keep the object's current (constructor) values.
//
//   struct Save { int a = 1; std::string b; VORA_JSON(Save, a, b) };
//   struct More : Save { bool c = false; VORA_JSON_DERIVED(More, Save, c) };
//
// Every integer and enum member (also inside lists) is read through one checked
// conversion: a value that is not a whole number inside the member's range is
// refused with a JsonMemberError naming the member's path ("size.x: ..."). A type with a
// `void CheckJsonRead() const` has it run after its members are read (its own ranges).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vora {

/// Ordered JSON: objects keep the insertion order of their members.
using Json = nlohmann::ordered_json;

/// A member that does not fit its field. what() is "<member path>: <problem>"; being a
/// JSON exception, it reaches every handler of JSON errors.
class JsonMemberError : public nlohmann::json::exception {
public:
    JsonMemberError(std::string path, std::string problem)
        : nlohmann::json::exception(599, (path + ": " + problem).c_str()),
          path_(std::move(path)),
          problem_(std::move(problem)) {}

    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

/// Limits for JSON text from outside (answers, stored values). Objects of nlohmann's ordered
/// JSON look members up one by one, so an object of very many members parses in quadratic
/// time: text is measured first and refused before it is built.
struct JsonTextLimits {
    /// Members of all objects together.
    size_t maxMembers = 1024;
    /// Nesting of arrays and objects.
    size_t maxDepth = 64;
};

/// Parses `text` within `limits`; throws a JSON exception (parse error, or out_of_range 408
/// for text beyond the limits) that says why.
Json ParseBoundedJson(std::string_view text, const JsonTextLimits& limits = {});

namespace json_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
inline constexpr bool kIsCheckedInteger =
    (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

/// The message of a library error without its "[json.exception.x.n] " prefix.
inline std::string ErrorText(const nlohmann::json::exception& e) {
    std::string text = e.what();
    if (text.starts_with("[json.exception.")) {
        if (const size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

/// `value` as an integer of type T: a whole number inside T's range, or a JsonMemberError.
template <typename T, typename BasicJsonType>
T CheckedInteger(const BasicJsonType& value, const std::string& path) {
    using Stored = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
    using I = typename Stored::type;
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    auto outside = [&] {
        return JsonMemberError(
            path, value.dump() + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    };
    I result{};
    if (value.is_number_unsigned()) {
        const auto v = value.template get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) throw outside();
        result = static_cast<I>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.template get<int64_t>();
        if (std::cmp_less(v, lo) || std::cmp_greater(v, hi)) throw outside();
        result = static_cast<I>(v);
    } else if (value.is_number_float()) {
        const double v = value.template get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v)
            throw JsonMemberError(path, value.dump() + " is not a whole number");
        // Compared as doubles: both limits of every integer type up to 32 bits are exact
        // doubles, and for wider types the upper one rounds up, so the comparison stays safe.
        if (v < static_cast<double>(lo) || v >= static_cast<double>(hi) + 1.0) throw outside();
        result = static_cast<I>(v);
    } else {
        throw JsonMemberError(path, "expected a number, found " + std::string(value.type_name()));
    }
    return static_cast<T>(result);
}

/// Reads one value into `out`; integers and enums checked, lists item by item.
template <typename BasicJsonType, typename T>
void ReadValue(const BasicJsonType& j, T& out, const std::string& path) {
    if constexpr (kIsCheckedInteger<T>) {
        out = CheckedInteger<T>(j, path);
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        if (!j.is_array())
            throw JsonMemberError(path, "expected an array, found " + std::string(j.type_name()));
        T items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            items.emplace_back();
            ReadValue(j[i], items.back(), path + "[" + std::to_string(i) + "]");
        }
        out = std::move(items);
    } else {
        try {
            j.get_to(out);
        } catch (const JsonMemberError& e) {
            throw JsonMemberError(path + "." + e.Path(), e.Problem());
        } catch (const nlohmann::json::exception& e) {
            throw JsonMemberError(path, ErrorText(e));
        }
    }
}

/// Runs the type's own check of a freshly read object, when it has one:
/// `void CheckJsonRead() const`, throwing a JsonMemberError for a member out of its range.
template <typename T>
void CheckRead(const T& obj) {
    if constexpr (requires { obj.CheckJsonRead(); }) obj.CheckJsonRead();
}

}  // namespace json_detail

/// Throws a JsonMemberError naming `name` unless lo <= value <= hi (for CheckJsonRead).
inline void CheckJsonRange(int64_t value, int64_t lo, int64_t hi, const char* name) {
    if (value < lo || value > hi)
        throw JsonMemberError(
            name, std::to_string(value) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
}

/// `value` as an integer of type T (integral or enum): a whole number inside T's range;
/// otherwise a JsonMemberError naming `name`. For values read outside the mapping.
template <typename T, typename BasicJsonType>
T ReadJsonInteger(const BasicJsonType& value, const std::string& name) {
    return json_detail::CheckedInteger<T>(value, name);
}

/// The object as JSON.
template <typename T>
Json ToJson(const T& value) {
    return Json(value);
}

/// Compact JSON text of the object.
template <typename T>
std::string ToJsonText(const T& value) {
    return ToJson(value).dump();
}

/// Overwrites the members present in `j`; others keep their values.
template <typename T>
void FromJsonOverwrite(const Json& j, T& value) {
    j.get_to(value);
}

/// A new object with constructor defaults, overwritten from `j`.
template <typename T>
T FromJson(const Json& j) {
    T value{};
    j.get_to(value);
    return value;
}

}  // namespace vora

#define VORA_JSON_TO_FIELD(field) j[#field] = obj.field;
#define VORA_JSON_FROM_FIELD(field)                              \
    if (auto it_##field = j.find(#field); it_##field != j.end()) \
        ::vora::json_detail::ReadValue(*it_##field, obj.field, #field);

/// Declares to_json/from_json over the listed fields (inside the class body).
#define VORA_JSON(Type, ...)                                                                    \
    template <typename BasicJsonType>                                                           \
    friend void to_json(BasicJsonType& j, const Type& obj) {                                    \
        if (!j.is_object()) j = BasicJsonType::object();                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORA_JSON_TO_FIELD, __VA_ARGS__))              \
    }                                                                                           \
    template <typename BasicJsonType>                                                           \
    friend void from_json(const BasicJsonType& j, Type& obj) {                                  \
        if (!j.is_object())                                                                     \
            throw nlohmann::json::type_error::create(302, "expected an object for " #Type, &j); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORA_JSON_FROM_FIELD, __VA_ARGS__))            \
        ::vora::json_detail::CheckRead(obj);                                                    \
    }

/// As VORA_JSON, writing and reading the base class's fields first.
#define VORA_JSON_DERIVED(Type, Base, ...)                                           \
    template <typename BasicJsonType>                                                \
    friend void to_json(BasicJsonType& j, const Type& obj) {                         \
        if (!j.is_object()) j = BasicJsonType::object();                             \
        to_json(j, static_cast<const Base&>(obj));                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORA_JSON_TO_FIELD, __VA_ARGS__))   \
    }                                                                                \
    template <typename BasicJsonType>                                                \
    friend void from_json(const BasicJsonType& j, Type& obj) {                       \
        from_json(j, static_cast<Base&>(obj));                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORA_JSON_FROM_FIELD, __VA_ARGS__)) \
        ::vora::json_detail::CheckRead(obj);                                         \
    }
