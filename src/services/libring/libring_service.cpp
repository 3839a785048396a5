#include "services/libring/libring_service.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/web_client.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

LibringService::LibringService(PreferencesStore& store, LibringAuth& auth, LibringLogger& logger,
                               const LibringEnvironment& environment)
    : auth_(auth),
      logger_(logger),
      environment_(environment),
      installQueued_(store, kInstallQueuedKey, false),
      backoff_(kRetrySeconds) {
    // A device registered before the flag existed queued its install with its access code.
    if (auth_.IsAuthenticated() && !installQueued_.Value()) installQueued_.SetValue(true);
}

LibringService::~LibringService() {
    if (RoutineHandle routine = std::exchange(routine_, {})) FrameRoutineRunner::Stop(routine);
    if (upload_) upload_->Cancel();
}

void LibringService::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    authenticated_ = auth_.OnAuthenticated.AddListener([this] { OnAuthenticated(); });
    if (!environment_.config || !environment_.web) return;
    auth_.Initialize(environment_.config->ClientID());
    routine_ = FrameRoutineRunner::Run(UploadRoutine());
}

LibringEvent LibringService::CreateEvent(const std::string& eventName) const {
    return LibringEvent(LibringDateTime(environment_.utcNow()), eventName, environment_.app,
                        environment_.country());
}

void LibringService::LogAdImpression(const std::string& adType) {
    LibringEvent event = CreateEvent("ad_impression");
    event.AdType(adType);
    logger_.LogEvent(event);
}

void LibringService::OnAuthenticated() {
    // Runs inside the transaction that stores the access code: the install and its flag are
    // written with it, so a kill leaves the code with its queued install or neither.
    if (installQueued_.Value()) return;
    LibringEvent event = CreateEvent("install");
    event.InstallSource(environment_.installSource());
    logger_.LogEvent(event);
    logger_.WriteNow();
    installQueued_.SetValue(true);
}

Routine LibringService::UploadRoutine() {
    for (;;) {
        if (!auth_.IsAuthenticated()) {
            co_await WaitUntil([this] { return auth_.IsAuthenticated(); });
            continue;
        }
        if (logger_.Count() == 0) {
            co_await NextFrame();
            continue;
        }
        LibringJob job(auth_.AccessCode(), logger_.BeginBatch());
        WebRequest request;
        request.method = "POST";
        request.url = environment_.config->Endpoint("/v1/event");
        request.headers = {{"Content-Type", "text/plain"}};
        request.body = job.Body();
        request.addressCheck = LibringAddressCheck(environment_.config->Endpoint(""));
        upload_ = environment_.web->Send(std::move(request));
        // The wait captures only `this`: a lambda temporary that owns a copy of the handle is not
        // safe inside a co_await expression with this compiler.
        co_await WaitUntil([this] { return upload_->IsDone(); });
        const WebResponse response = upload_->Response();
        upload_.reset();

        job.status = ClassifyUploadAnswer(response);
        ++counts_[static_cast<int>(job.status)];
        switch (job.status) {
            case LibringJobStatus::Success:
                Log::Info("[Libring] Message logged: " + LibringLoggedMessage(job.Data()) + ". ");
                break;
            case LibringJobStatus::ServerError:
                Log::Error("[Libring] Error logging: " + LibringLoggedMessage(job.Data()) +
                           ". Code: " + std::to_string(response.status) + ", full msg: " +
                           LibringLogExcerpt(LibringMaskSecret(response.body, job.accessCode)) + ".");
                break;
            case LibringJobStatus::Unauthorized:
                Log::Warning("[Libring] Error logging: " + LibringLoggedMessage(job.Data()) +
                             ". Code: " + std::to_string(response.status) + ", full msg: " +
                             LibringLogExcerpt(LibringMaskSecret(response.body, job.accessCode)) +
                             ". Authenticating again.");
                break;
            default: {
                const std::string error = response.error.empty()
                                              ? "HTTP status " + std::to_string(response.status)
                                              : response.error;
                Log::Warning("[Libring] Network error logging: " + LibringLoggedMessage(job.Data()) +
                             ". Error: " + error + ".");
                break;
            }
        }
        co_await NextFrame();

        switch (job.status) {
            case LibringJobStatus::Success:
            case LibringJobStatus::ServerError:
                // Gone for good (accepted, or rejected by the server): removed from the saved queue now.
                logger_.FinishBatch();
                backoff_.Reset();
                unauthorizedInRow_ = 0;
                co_await NextFrame();
                break;
            case LibringJobStatus::Unauthorized:
                logger_.KeepBatch();
                // A code refused again right after a new one was obtained: back off before asking
                // for the next, so a confused server is not asked every frame.
                if (++unauthorizedInRow_ > 1) co_await WaitForSeconds(backoff_.NextDelay(std::nullopt));
                auth_.Reauthenticate();
                break;
            default:
                logger_.RequeueBatch();
                co_await WaitForSeconds(backoff_.NextDelay(RetryAfterSeconds(response)));
                break;
        }
    }
}

}  // namespace vora
