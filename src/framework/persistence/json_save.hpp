#pragma once
// A model that owns one record and writes it about a second after it changes.
// The constructor loads the record and schedules one write, so every model
// stores its normalised text shortly after it is made.
//
// A change that must not be lost with the process, or that must land together with
// values of other owners (a claim and its payment), is written at once with
// WriteTogetherWith instead of waiting for the deferred write.
#include <functional>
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
    /// Writes the record now, together with whatever `alsoWrite` writes to the same store, in one
    /// store transaction: the file then holds both or, when a write fails, neither (false). A pending
    /// deferred write is written with it and no longer waits.
    bool WriteTogetherWith(const std::function<void()>& alsoWrite) {
        PreferencesStore::Transaction step(this->RecordStore());
        if (alsoWrite) alsoWrite();
        // The flush writes a pending record quietly; writing it again here lets a failure reach the
        // caller (inside the transaction the second write costs no sync of its own).
        deferred_.Flush();
        this->WriteRecord();
        return step.Commit();
    }

private:
    // Declared after the record (in the base), so a pending write still finds it when this goes.
    DeferredWrite deferred_;
};

}  // namespace vora
