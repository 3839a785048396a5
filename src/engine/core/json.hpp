#pragma once
// JSON mapping of public fields. Members are written under their field names in
// declared order (base-class fields first); reading overwrites only the members
// present, so missing members keep the object's current (constructor) values.
//
//   struct Save { int a = 1; std::string b; VORA_JSON(Save, a, b) };
//   struct More : Save { bool c = false; VORA_JSON_DERIVED(More, Save, c) };
#include <nlohmann/json.hpp>

#include <string>

namespace vora {

/// Ordered JSON: objects keep the insertion order of their members.
using Json = nlohmann::ordered_json;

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
#define VORA_JSON_FROM_FIELD(field) \
    if (auto it_##field = j.find(#field); it_##field != j.end()) it_##field->get_to(obj.field);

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
    }
