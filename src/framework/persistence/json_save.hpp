#pragma once
// A model that owns one record and writes it about a second after it changes.
// The constructor loads the record and schedules one write, so every model
// stores its normalised text shortly after it is made.
#include <string>
#include <utility>

#include "framework/persistence/deferred_write.hpp"
#include "framework/persistence/json_record.hpp"

namespace vora {

/// Base of a model whose record is saved with a deferred write (see DeferredWrite).
template <typename T>
class JSONSave : public JSONRecord<T> {
public:
    /// Loads the record stored under `key` from `store` (which must outlive the model), then saves.
    JSONSave(PreferencesStore& store, std::string key)
        : JSONRecord<T>(store, std::move(key)), deferred_([this] { this->WriteRecord(); }) {
        // A constructor reaches only this class's Save; overrides are not yet in place.
        JSONSave::Save();
    }
    JSONSave(const JSONSave&) = delete;
    JSONSave& operator=(const JSONSave&) = delete;

    /// Schedules a write of the record as it will be 1 s of game time from the first call.
    virtual void Save() { deferred_.Schedule(); }
    /// Writes a scheduled write now; false when none was pending.
    bool Flush() { return deferred_.Flush(); }
    /// True while a write is pending.
    bool IsSaveScheduled() const { return deferred_.IsScheduled(); }

private:
    // Declared after the record (in the base), so a pending write still finds it when this goes.
    DeferredWrite deferred_;
};

}  // namespace vora
