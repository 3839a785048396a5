#pragma once
// A record of type T kept as JSON text under one preferences key. Loading
// overwrites only the members present in the text, so members a newer layout
// added keep their constructor defaults; an empty text changes nothing.
//
// Stored text that does not parse, or does not fit T, is never dropped: it is
// copied to the key's unreadable-record key (UnreadableRecordKey) with an error
// naming both keys, and the record starts from its defaults.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/platform/preferences_store.hpp"
#include "framework/persistence/string_pp.hpp"

namespace vora {

/// Where the text of an unreadable record under `key` is kept: `key` + ".Corrupt".
std::string UnreadableRecordKey(std::string_view key);

namespace detail {
/// Copies unreadable stored text aside and logs why it could not be read.
void KeepUnreadableRecord(PreferencesStore& store, const std::string& key, const std::string& text,
                          const char* error);
/// Compact JSON text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string RecordText(const Json& json);
}  // namespace detail

/// Base of the JSON saves: the record, its key and how it is loaded and written.
template <typename T>
class JSONRecord {
    static_assert(std::is_default_constructible_v<T>, "a record needs a parameterless constructor");

public:
    virtual ~JSONRecord() = default;

    /// The record; created once and changed in place by its owner.
    T save;
    /// The record's key in the store, with default "".
    StringPP saveString;

    /// The record as JSON text.
    std::string GetJson() const { return detail::RecordText(ToJson(save)); }
    /// True when stored text was there but could not be read (it was kept aside).
    bool LoadFailed() const { return loadFailed_; }

protected:
    JSONRecord(PreferencesStore& store, std::string key)
        : saveString(store, std::move(key), ""), store_(&store) {
        Load(store);
    }

    /// Writes the record's JSON text to its key now.
    void WriteRecord() { saveString.SetValue(GetJson()); }
    /// The store the record lives in.
    PreferencesStore& RecordStore() const { return *store_; }

private:
    void Load(PreferencesStore& store) {
        const std::string text = saveString.Value();
        if (text.empty()) return;
        try {
            // Read into a fresh record: a failure halfway must not leave a half-read one.
            T loaded{};
            FromJsonOverwrite(Json::parse(text), loaded);
            save = std::move(loaded);
        } catch (const std::exception& e) {
            loadFailed_ = true;
            detail::KeepUnreadableRecord(store, saveString.Key(), text, e.what());
        }
    }

    PreferencesStore* store_;
    bool loadFailed_ = false;
};

}  // namespace vora
