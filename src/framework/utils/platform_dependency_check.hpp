#pragma once
// The remote-configuration platform's native dependency check. The check
// itself is a driver; its completion may arrive on a worker thread, so the
// flags it writes are atomic and the main thread polls them.
#include <functional>
#include <memory>

namespace vora {

/// Result of the platform's dependency check; 0 means available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's name as logged ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);

/// Driver that checks and repairs the platform's native dependencies.
class IDependencyChecker {
public:
    virtual ~IDependencyChecker() = default;
    /// Starts the check; `done` runs once, on any thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

/// Driver for builds without the platform: every dependency is available at once.
class NullDependencyChecker final : public IDependencyChecker {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
};

/// One dependency check per run: not started, checking, initialised.
class PlatformDependencyCheck {
public:
    /// Starts the check on the first call. Returns false while a started check is still running;
    /// otherwise logs the current status and returns whether it is available.
    static bool Check();
    /// True once the asynchronous check has completed.
    static bool Initialized();
    static DependencyStatus Status();

    /// Chooses the driver (the null driver by default); takes effect for the next check.
    static void SetChecker(std::shared_ptr<IDependencyChecker> checker);
    /// Back to not started; a completion of an earlier check is then ignored.
    static void Reset();
};

}  // namespace vora
