#pragma once
#include <string>
#include <utility>

#include "framework/persistence/json_record.hpp"

namespace vora {

/// A record loaded like a JSONSave that is written only when asked (Flush); used to convert saves.
template <typename T>
class CompatibilityJSONSave : public JSONRecord<T> {
public:
    CompatibilityJSONSave(PreferencesStore& store, std::string key) : JSONRecord<T>(store, std::move(key)) {}

    /// Writes the record's JSON text to its key now.
    void Flush() { this->WriteRecord(); }
};

}  // namespace vora
