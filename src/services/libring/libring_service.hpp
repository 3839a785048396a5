#pragma once
// The Libring event client: queues "install" once per device (when its access code is first
// obtained) and "ad_impression" per advertisement shown, and uploads the queue in batches, one
// upload in flight, over "POST /v1/event".
//
// Answers: 201 accepted; 200 and other 2xx, 400, 413, 422 and other 4xx rejected (the batch is
// dropped and logged); 401 and 403 clear the access code, authenticate again and send the batch
// again; 408, 429, 5xx and network errors keep the batch, behind the events logged meanwhile, for a
// retry that backs off from 10 s (RetryBackoff, Retry-After honoured). A batch leaves the saved
// queue only once answered (LibringLogger).
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/net/retry_backoff.hpp"
#include "framework/persistence/bool_pp.hpp"
#include "services/libring/libring_auth.hpp"
#include "services/libring/libring_config.hpp"
#include "services/libring/libring_environment.hpp"
#include "services/libring/libring_job.hpp"
#include "services/libring/libring_logger.hpp"

namespace vora {

class WebClient;
class WebOperation;

/// Queues the events and runs the upload routine.
class LibringService {
public:
    /// Set once "install" is in the saved queue (with the access code, in one store transaction).
    static constexpr const char* kInstallQueuedKey = "Libring.installQueued";
    /// The first retry of a failed upload waits this long; further failures back off.
    static constexpr double kRetrySeconds = 10.0;

    /// Every reference must outlive the service; it sends only while the environment holds a
    /// configuration and a web client.
    LibringService(PreferencesStore& store, LibringAuth& auth, LibringLogger& logger,
                   const LibringEnvironment& environment);
    /// Stops the routine and cancels an upload in flight; its batch stays in the saved queue.
    ~LibringService();
    LibringService(const LibringService&) = delete;
    LibringService& operator=(const LibringService&) = delete;

    /// Starts authenticating (which queues "install" when it obtains a new access code) and the
    /// upload routine. Once only.
    void Initialize();
    /// Queues "ad_impression" with "adType".
    void LogAdImpression(const std::string& adType);
    /// An event with the common values: "dateTime" (UTC), "eventType", "app", "country".
    LibringEvent CreateEvent(const std::string& eventName) const;

    /// True while an upload is in flight.
    bool IsUploading() const { return static_cast<bool>(upload_); }
    /// Uploads answered so far in this run, by their status.
    int Uploads(LibringJobStatus status) const { return counts_[static_cast<int>(status)]; }

private:
    void OnAuthenticated();
    Routine UploadRoutine();

    LibringAuth& auth_;
    LibringLogger& logger_;
    const LibringEnvironment& environment_;
    BoolPP installQueued_;
    RetryBackoff backoff_;
    bool initialized_ = false;
    int counts_[5] = {};
    int unauthorizedInRow_ = 0;
    Connection authenticated_;
    RoutineHandle routine_;
    std::shared_ptr<WebOperation> upload_;
};

}  // namespace vora
