#pragma once
// How the game was acquired, decided once per installation and kept under
// "InstallSource.InstallSource". A first run decides it from the two attribution answers as soon
// as both have arrived, or 10 s of game time after the start with what has arrived by then (no
// attribution service delivers answers in this game, so a first run ends with "other"). A later
// run reads it from the store.
#include <memory>
#include <optional>
#include <string>

#include "engine/di/injector.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/persistence/string_pp.hpp"
#include "services/install_source/install_source_signals.hpp"

namespace vora {

class InstallSourceModel {
public:
    /// Seconds of game time a first run waits for attribution answers.
    static constexpr double WAIT_TIME_SEC = 10.0;
    static constexpr const char* kInstallSourceKey = "InstallSource.InstallSource";
    /// How an empty deep-link answer is recorded.
    static constexpr const char* kEmptyAnswer = "EMPTY";

    InstallSourceSetSignal* installSourceSetSignal = nullptr;
    PreferencesStore* preferences = nullptr;
    VORA_INJECT(installSourceSetSignal, preferences)

    InstallSourceModel() = default;
    ~InstallSourceModel();
    InstallSourceModel(const InstallSourceModel&) = delete;
    InstallSourceModel& operator=(const InstallSourceModel&) = delete;

    /// Reads the stored source; when there is none, starts the 10 s wait for the answers.
    void Initialize();

    /// An install source is stored.
    bool IsInstallSourceReady() const { return !installSource_.empty(); }
    /// The stored install source ("" until it is decided).
    const std::string& InstallSource() const { return installSource_; }

    /// Records the deep-link attribution service's answer (an empty one as "EMPTY").
    void SetFacebookDeepLinkServiceResponse(const std::string& response);
    /// Records the install-referrer service's answer.
    void SetTAInstallReferrerResponse(const std::string& response);
    const std::optional<std::string>& FacebookDeepLinkServiceResponse() const {
        return facebookDeepLinkServiceResponse_;
    }
    const std::optional<std::string>& TAInstallReferrerResponse() const { return taInstallReferrerResponse_; }

    /// The source the two answers give: "facebookads" for a deep link (not "EMPTY"); else the
    /// referrer's answer when it is "organic", "facebookads" or "googleads"; else "other".
    static std::string Decide(const std::optional<std::string>& deepLink,
                              const std::optional<std::string>& referrer);

private:
    void Load();
    void DecideWhenBothAnswered();
    void SetSource(const std::string& source);
    static Routine WaitForAnswers(InstallSourceModel* model, std::weak_ptr<const void> alive);

    std::optional<StringPP> stored_;
    std::string installSource_;
    bool loaded_ = false;
    std::optional<std::string> taInstallReferrerResponse_;
    std::optional<std::string> facebookDeepLinkServiceResponse_;
    RoutineHandle wait_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora
