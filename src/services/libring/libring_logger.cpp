/*
 * Keeps the unsent events in one list whose first inFlight_ entries are the batch being uploaded.
 * New events go to the back while the cap cuts from the front, so both can happen during an
 * upload.
 */
#include "services/libring/libring_logger.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/log.hpp"

namespace vora {

LibringLogger::LibringLogger(PreferencesStore& store) : JSONSave<LibringSave>(store, kSaveKey) {
    Trim();
}

void LibringLogger::LogEvent(const LibringEvent& event) {
    LogText(event.ToString());
}

void LibringLogger::LogText(std::string text) {
    save.AddData(std::move(text));
    // Trimmed before the save is requested, so the record to be written respects the cap.
    Trim();
    Save();
}

void LibringLogger::Trim() {
    if (save.data.size() <= kMaxEvents) {
        overflowLogged_ = false;
        return;
    }
    const size_t drop = save.data.size() - kMaxEvents;
    save.data.erase(save.data.begin(), save.data.begin() + static_cast<std::ptrdiff_t>(drop));
    // Dropped events come out of the batch first: with 10,000 in flight and 3 logged since, 9,997
    // remain. Without this, FinishBatch would erase events that were not sent.
    inFlight_ -= std::min(inFlight_, drop);
    if (!overflowLogged_) {
        overflowLogged_ = true;
        Log::Warning("[Libring] The saved queue holds " + std::to_string(kMaxEvents) +
                     " events: the oldest are dropped until an upload makes room.");
    }
}

std::vector<std::string> LibringLogger::BeginBatch() {
    if (batchOpen_) return {};
    WriteNow();
    batchOpen_ = true;
    inFlight_ = save.data.size();
    return save.data;
}

bool LibringLogger::FinishBatch() {
    if (!batchOpen_) return true;
    save.data.erase(save.data.begin(), save.data.begin() + static_cast<std::ptrdiff_t>(inFlight_));
    inFlight_ = 0;
    batchOpen_ = false;
    if (save.data.size() < kMaxEvents) overflowLogged_ = false;
    if (WriteTogetherWith({})) return true;
    Log::Error(
        "[Libring] The answered batch could not be removed from the saved queue; it may be sent again.");
    return false;
}

void LibringLogger::RequeueBatch() {
    if (!batchOpen_) return;
    // With a and b in flight and c logged since, the order becomes c, a, b.
    std::rotate(save.data.begin(), save.data.begin() + static_cast<std::ptrdiff_t>(inFlight_),
                save.data.end());
    inFlight_ = 0;
    batchOpen_ = false;
    Save();
}

void LibringLogger::KeepBatch() {
    // The order has not changed, so no save is needed; the next batch starts with the same events.
    inFlight_ = 0;
    batchOpen_ = false;
}

void LibringLogger::WriteNow() {
    if (IsSaveScheduled()) WriteTogetherWith({});
}

}  // namespace vora
