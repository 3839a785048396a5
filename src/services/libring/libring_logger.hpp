#pragma once
// The queue of events waiting for the Libring server, kept as the JSON save "Libring.Save".
//
// Delivery is at least once: a batch taken for an upload stays in the saved record while it is in
// flight and leaves it only when the server has answered (accepted or rejected it), and that removal
// is written at once. A process killed between the server's acceptance and that write sends the batch
// again at the next start. Logging an event only requests the deferred write (1 s later), so logging
// stays cheap with a long queue; the upload writes any pending write before it sends, so every event
// it sends is in the saved record.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/persistence/json_save.hpp"
#include "services/libring/libring_event.hpp"
#include "services/libring/libring_save.hpp"

namespace vora {

/// The saved event queue and the one batch in flight.
class LibringLogger : public JSONSave<LibringSave> {
public:
    static constexpr const char* kSaveKey = "Libring.Save";
    /// Events kept at most; beyond it the oldest are dropped (one log line each time the queue
    /// overflows after it had room).
    static constexpr size_t kMaxEvents = 10'000;

    /// The record lives in `store`, which must outlive the logger.
    explicit LibringLogger(PreferencesStore& store);

    /// Appends the event's text and requests a save.
    void LogEvent(const LibringEvent& event);
    /// Appends an event text and requests a save.
    void LogText(std::string text);
    /// Events in the queue, the batch in flight included.
    size_t Count() const { return save.Count(); }

    /// Takes every queued event as the batch in flight and writes a pending save first, so the
    /// batch is on disk while it is sent. Nothing while a batch is in flight (empty).
    std::vector<std::string> BeginBatch();
    /// The server answered the batch (accepted or rejected): it leaves the queue, written at once.
    /// False when the store refused the write (logged; the record in memory is right all the same).
    bool FinishBatch();
    /// The batch stays to be sent again, behind the events logged while it was in flight.
    void RequeueBatch();
    /// The batch stays where it is, at the front of the queue.
    void KeepBatch();
    /// Events of the queue's front that belong to the batch in flight (fewer than were taken when
    /// the cap dropped some of them meanwhile).
    size_t InFlight() const { return inFlight_; }

    /// Writes a pending save now.
    void WriteNow();

private:
    void Trim();

    size_t inFlight_ = 0;
    bool batchOpen_ = false;
    bool overflowLogged_ = false;
};

}  // namespace vora
