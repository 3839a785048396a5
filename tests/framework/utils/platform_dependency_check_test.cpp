/*
 * Tests a process-wide dependency check that asks a replaceable checker once and remembers its
 * answer. The first Check starts the request, and the completion may arrive later from another
 * thread. The held checker stores that completion, so each test chooses when to deliver it. As the
 * state is static, the fixture resets it before and after each test.
 */
#include "framework/utils/platform_dependency_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/log.hpp"

namespace vora {
namespace {

/// Holds the completion so the test decides when (and on which thread) it arrives.
class HeldChecker : public IDependencyChecker {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        ++requests;
        // Nothing is called here, so the check stays unfinished until a test invokes this.
        pending = std::move(done);
    }
    std::function<void(DependencyStatus)> pending;
    int requests = 0;
};

class PlatformDependencyCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformDependencyCheck::Reset();
        PlatformDependencyCheck::SetChecker(checker);
    }
    void TearDown() override {
        // Clears the result and the checker, so neither carries over to other tests in the
        // process.
        PlatformDependencyCheck::Reset();
        PlatformDependencyCheck::SetChecker(nullptr);
    }
    std::shared_ptr<HeldChecker> checker = std::make_shared<HeldChecker>();
};

TEST_F(PlatformDependencyCheckTest, NullDriverIsAvailableAtOnce) {
    PlatformDependencyCheck::SetChecker(nullptr);
    EXPECT_TRUE(PlatformDependencyCheck::Check());
    EXPECT_TRUE(PlatformDependencyCheck::Initialized());
    EXPECT_TRUE(PlatformDependencyCheck::Check());
}

TEST_F(PlatformDependencyCheckTest, CompletionFromAWorkerThreadIsSeenByLaterChecks) {
    ScopedLogCapture log;
    // The initial status is Available, so the call that starts the check returns true, while the
    // next one returns false because the answer is still due.
    EXPECT_TRUE(PlatformDependencyCheck::Check());  // answers with the initial status
    EXPECT_FALSE(PlatformDependencyCheck::Initialized());
    EXPECT_FALSE(PlatformDependencyCheck::Check());  // still running
    EXPECT_EQ(checker->requests, 1);

    std::thread worker([done = checker->pending] { done(DependencyStatus::UnavailableMissing); });
    // Joining first guarantees that the completion has run before the state is read.
    worker.join();
    EXPECT_TRUE(PlatformDependencyCheck::Initialized());
    EXPECT_FALSE(PlatformDependencyCheck::Check());
    EXPECT_EQ(PlatformDependencyCheck::Status(), DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_EQ(checker->requests, 1);  // one check per run
}

TEST_F(PlatformDependencyCheckTest, CompletionOfAResetRunIsIgnored) {
    PlatformDependencyCheck::Check();
    // Keeps the old run's completion callable after the reset. Its late failure must neither mark
    // the new run as initialized nor change its status.
    auto stale = checker->pending;
    PlatformDependencyCheck::Reset();
    stale(DependencyStatus::UnavailableOther);
    EXPECT_FALSE(PlatformDependencyCheck::Initialized());
    EXPECT_EQ(PlatformDependencyCheck::Status(), DependencyStatus::Available);
}

}  // namespace
}  // namespace vora
