/*
 * Runs an asynchronous dependency check and keeps its result in one state shared by the whole
 * process. Check() hands the driver a callback that writes the status and then the initialized
 * flag; later calls return false until that flag is set. Reset() raises a generation number, which
 * a callback compares with the one it was started under.
 */
#include "framework/utils/platform_dependency_check.hpp"

#include <atomic>
#include <string>

#include "engine/core/log.hpp"

namespace vora {

namespace {

// The atomics are what the callback touches, possibly on a worker thread. The plain members,
// checker included, belong to the thread that calls Check().
struct CheckState {
    std::atomic<int> status{0};
    std::atomic<bool> initialized{false};
    std::atomic<unsigned> generation{0};
    bool checking = false;  // main thread only
    std::shared_ptr<IDependencyChecker> checker = std::make_shared<NullDependencyChecker>();
};

CheckState& State() {
    static CheckState state;
    return state;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as a cast number.
    return "Unknown";
}

bool PlatformDependencyCheck::Check() {
    CheckState& s = State();
    if (s.checking && !s.initialized.load()) return false;
    if (!s.checking) {
        s.checking = true;
        if (!s.initialized.load()) {
            // Captured by value for the callback to compare: one started at generation 0 that
            // arrives after a Reset() reads 1 and returns without writing.
            const unsigned generation = s.generation.load();
            // The local copy keeps the driver alive until the call returns, even if SetChecker()
            // replaces it meanwhile.
            auto checker = s.checker;
            checker->CheckAndFixDependenciesAsync([generation](DependencyStatus result) {
                CheckState& st = State();
                if (st.generation.load() != generation) return;  // a reset run: stale answer
                // The status is stored before the flag, so whoever sees the flag sees the status.
                st.status.store(static_cast<int>(result));
                if (result != DependencyStatus::Available)
                    Log::Error(std::string("[Utils] Could not resolve all platform dependencies: ") +
                               DependencyStatusName(result));
                st.initialized.store(true);
            });
        }
    }
    const DependencyStatus status = Status();
    Log::Info(std::string("[Utils] Platform dependency status: ") + DependencyStatusName(status));
    return status == DependencyStatus::Available;
}

bool PlatformDependencyCheck::Initialized() {
    return State().initialized.load();
}

DependencyStatus PlatformDependencyCheck::Status() {
    return static_cast<DependencyStatus>(State().status.load());
}

void PlatformDependencyCheck::SetChecker(std::shared_ptr<IDependencyChecker> checker) {
    // Null selects the null driver again, so Check() can call the checker without testing it.
    State().checker = checker ? std::move(checker) : std::make_shared<NullDependencyChecker>();
}

// The chosen driver stays, so the next Check() starts a new check with it.
void PlatformDependencyCheck::Reset() {
    CheckState& s = State();
    ++s.generation;
    s.checking = false;
    s.initialized.store(false);
    s.status.store(0);
}

}  // namespace vora
