/*
 * Settles the install source from a stored value or from two answers that may arrive in either
 * order. Initialize and DecideWhenBothAnswered load the store before anything else, and a
 * non-empty installSource_ ends the matter. Otherwise the second answer or the timed routine,
 * whichever comes first, goes through Decide to SetSource.
 */
#include "services/install_source/install_source_model.hpp"

#include "engine/core/log.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

InstallSourceModel::~InstallSourceModel() {
    if (wait_) FrameRoutineRunner::Stop(wait_);
}

void InstallSourceModel::Load() {
    if (loaded_) return;
    loaded_ = true;
    // Without a store the model still decides, but SetSource then keeps the result in memory only.
    if (!preferences) return;
    stored_.emplace(*preferences, kInstallSourceKey, "");
    installSource_ = stored_->Value();
}

void InstallSourceModel::Initialize() {
    Load();
    if (IsInstallSourceReady()) {
        Log::Info("[InstallSource] Install Source set from save: " + EscapeControlBytes(installSource_));
        return;
    }
    if (wait_) return;
    wait_ = FrameRoutineRunner::Run(WaitForAnswers(this, alive_));
}

Routine InstallSourceModel::WaitForAnswers(InstallSourceModel* model, std::weak_ptr<const void> alive) {
    co_await WaitForSeconds(WAIT_TIME_SEC);
    // The model may be gone after the wait, so the token is tested before `model` is touched.
    if (alive.expired()) co_return;
    // This routine is about to end, so its handle must not be left for a later Stop.
    model->wait_ = {};
    if (!model->IsInstallSourceReady())
        model->SetSource(Decide(model->facebookDeepLinkServiceResponse_, model->taInstallReferrerResponse_));
}

std::string InstallSourceModel::Decide(const std::optional<std::string>& deepLink,
                                       const std::optional<std::string>& referrer) {
    // A deep link outranks any referrer. "EMPTY" with "organic" gives "organic"; no deep link with
    // "abc" gives "other".
    if (deepLink && *deepLink != kEmptyAnswer) return "facebookads";
    if (!referrer || referrer->empty()) return "other";
    if (*referrer == "organic" || *referrer == "facebookads" || *referrer == "googleads") return *referrer;
    return "other";
}

void InstallSourceModel::SetFacebookDeepLinkServiceResponse(const std::string& response) {
    facebookDeepLinkServiceResponse_ = response.empty() ? std::string(kEmptyAnswer) : response;
    Log::Info("[InstallSource] Facebook callback set: " +
              EscapeControlBytes(*facebookDeepLinkServiceResponse_));
    DecideWhenBothAnswered();
}

void InstallSourceModel::SetTAInstallReferrerResponse(const std::string& response) {
    taInstallReferrerResponse_ = response;
    Log::Info("[InstallSource] TAInstallReferrer callback set: " + EscapeControlBytes(response));
    DecideWhenBothAnswered();
}

void InstallSourceModel::DecideWhenBothAnswered() {
    Load();
    // An answer that comes after the decision is recorded but changes nothing.
    if (IsInstallSourceReady() || !facebookDeepLinkServiceResponse_ || !taInstallReferrerResponse_) return;
    if (wait_) FrameRoutineRunner::Stop(wait_);
    wait_ = {};
    SetSource(Decide(facebookDeepLinkServiceResponse_, taInstallReferrerResponse_));
}

void InstallSourceModel::SetSource(const std::string& source) {
    // Set before the dispatch, so a listener that reads the model finds the new source.
    installSource_ = source;
    if (stored_) stored_->SetValue(source);
    Log::Info("[InstallSource] Install Source set: " + source);
    if (installSourceSetSignal) installSourceSetSignal->Dispatch(source);
}

}  // namespace vora
