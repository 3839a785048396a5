/*
 * Holds the parts of a record that do not depend on its type: its text form and the rescue of
 * unreadable text.
 */
#include "framework/persistence/json_record.hpp"

#include "engine/core/log.hpp"

namespace vora {

std::string UnreadableRecordKey(std::string_view key) {
    return std::string(key) + ".Corrupt";
}

namespace detail {

void KeepUnreadableRecord(PreferencesStore& store, const std::string& key, const std::string& text,
                          const char* error) {
    const std::string aside = UnreadableRecordKey(key);
    store.SetString(aside, text);
    Log::Error("[Save] Stored record under '" + key + "' could not be read (" + error + ")." +
               " Its text is kept under '" + aside + "'; the record starts from its defaults.");
}

std::string RecordText(const Json& json) {
    // The -1 keeps the text on one line, false leaves non-ASCII characters unescaped, and replace
    // avoids the exception of the default handler.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace detail
}  // namespace vora
