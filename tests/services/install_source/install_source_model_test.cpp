/*
 * Checks how two answers, a deep link and an install referrer, become one stored install source.
 * The choice itself is tested as a plain function, and the model is then run on game time to see
 * when it decides. It decides as soon as both answers are in, or after ten seconds with what it
 * has. The result is stored, logged and signalled once, and later answers or restarts do not
 * change it.
 */
#include "services/install_source/install_source_model.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/runtime_fixture.hpp"

namespace vora {
namespace {

using Answer = std::optional<std::string>;

class InstallSourceModelTest : public testing::RuntimeTest {
protected:
    // The listener is added before a test starts the model, so a signal sent during Initialize
    // would be recorded too.
    InstallSourceModelTest() {
        model.installSourceSetSignal = &setSignal;
        model.preferences = &store;
        listening = setSignal.AddListener([this](std::string source) { dispatched.push_back(source); });
    }
    std::string Stored() { return store.GetString(InstallSourceModel::kInstallSourceKey, "<none>"); }

    PreferencesStore store = PreferencesStore::InMemory();
    InstallSourceSetSignal setSignal;
    InstallSourceModel model;
    std::vector<std::string> dispatched;
    // Declared last, so the connection goes before the signal and before the vector its callback
    // writes to.
    Connection listening;
};

TEST(InstallSourceDecideTest, TheAnswersGiveTheSource) {
    struct Case {
        Answer deepLink;
        Answer referrer;
        std::string source;
    };
    // A deep link other than "EMPTY" wins over any referrer. Otherwise the referrer counts only if
    // it is exactly one of the known words, so "Organic" with a capital gives "other", as does a
    // missing one.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "other"},
        {std::nullopt, "", "other"},
        {std::nullopt, "organic", "organic"},
        {std::nullopt, "facebookads", "facebookads"},
        {std::nullopt, "googleads", "googleads"},
        {std::nullopt, "Organic", "other"},
        {std::nullopt, "utm_source=partner", "other"},
        {"EMPTY", std::nullopt, "other"},
        {"EMPTY", "googleads", "googleads"},
        {"fb://campaign/42", std::nullopt, "facebookads"},
        {"fb://campaign/42", "googleads", "facebookads"},
        {"", "organic", "facebookads"},  // only the model turns an empty deep link into "EMPTY"
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstallSourceModel::Decide(c.deepLink, c.referrer), c.source)
            << c.deepLink.value_or("<none>") << " / " << c.referrer.value_or("<none>");
}

// A first run: what the answers that arrive (and when) leave stored, with the log and the signal.
TEST_F(InstallSourceModelTest, AFirstRunDecidesOnBothAnswersOrAfterTenSeconds) {
    struct Case {
        std::string name;
        Answer deepLink;
        Answer referrer;
        // Seconds of game time after the start at which both answers arrive.
        double answerAt;
        std::string source;
        // Seconds of game time after the start at which the source is decided.
        double decidedAt;
    };
    // With one answer missing the model waits the full ten seconds, even if the other came at 2 s.
    // An empty deep link still counts as an answer, so together with "organic" it decides at 3 s.
    // Answers at 12 s come after the decision and leave "other" in place.
    const std::vector<Case> cases = {
        {"no answers", std::nullopt, std::nullopt, 0.0, "other", 10.0},
        {"only a referrer", std::nullopt, "googleads", 2.0, "googleads", 10.0},
        {"only an empty deep link", "", std::nullopt, 2.0, "other", 10.0},
        {"both at once", "", "organic", 3.0, "organic", 3.0},
        {"both, deep link", "fb://x", "organic", 3.0, "facebookads", 3.0},
        {"both after the wait", "", "organic", 12.0, "other", 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesStore runStore = PreferencesStore::InMemory();
        InstallSourceSetSignal signal;
        std::vector<std::string> sent;
        auto hearing = signal.AddListener([&](std::string source) { sent.push_back(source); });
        InstallSourceModel run;
        run.installSourceSetSignal = &signal;
        run.preferences = &runStore;
        ScopedLogCapture log;
        run.Initialize();
        std::optional<double> decided;
        bool answered = false;
        // Each turn delivers the answers, looks for a decision and only then advances the clock,
        // so t is the game time already passed. A step of 0.25 is exact in binary and does not
        // drift.
        for (double t = 0.0; t <= 15.0 + 1e-9; t += 0.25) {
            if (!answered && t >= c.answerAt && (c.deepLink || c.referrer)) {
                answered = true;
                if (c.deepLink) run.SetFacebookDeepLinkServiceResponse(*c.deepLink);
                if (c.referrer) run.SetTAInstallReferrerResponse(*c.referrer);
            }
            // Only the first moment of readiness is kept; the loop runs on to 15 s so that a
            // second decision or signal would be noticed.
            if (!decided && run.IsInstallSourceReady()) decided = t;
            Step(0.25);
        }
        ASSERT_TRUE(decided);
        // One step of tolerance, because a decision made during a Step is first seen on the
        // following turn.
        EXPECT_NEAR(*decided, c.decidedAt, 0.25 + 1e-9);
        EXPECT_EQ(run.InstallSource(), c.source);
        EXPECT_EQ(runStore.GetString(InstallSourceModel::kInstallSourceKey, ""), c.source);
        // Exactly one signal, also in the row where answers arrive after the decision.
        EXPECT_EQ(sent, std::vector<std::string>{c.source});
        EXPECT_EQ(log.Count("[InstallSource] Install Source set: " + c.source), 1);
        const std::string deepLinkLine = c.deepLink
                                             ? "[InstallSource] Facebook callback set: " +
                                                   (c.deepLink->empty() ? std::string("EMPTY") : *c.deepLink)
                                             : "[InstallSource] Facebook callback set";
        // Without a deep link only the start of the line is searched for, so the check fails on
        // any line of that kind, whatever its value. An empty link is logged as "EMPTY".
        EXPECT_EQ(log.Contains(deepLinkLine), c.deepLink.has_value());
        const std::string referrerLine =
            "[InstallSource] TAInstallReferrer callback set: " + c.referrer.value_or("");
        EXPECT_EQ(log.Contains(c.referrer ? referrerLine : "TAInstallReferrer callback"),
                  c.referrer.has_value());
    }
}

TEST_F(InstallSourceModelTest, AStoredSourceStandsForEverAndIsNotSentAgain) {
    store.SetString(InstallSourceModel::kInstallSourceKey, "googleads");
    ScopedLogCapture log;
    model.Initialize();
    EXPECT_TRUE(model.IsInstallSourceReady());
    EXPECT_EQ(model.InstallSource(), "googleads");
    EXPECT_TRUE(log.Contains("[InstallSource] Install Source set from save: googleads"));
    // This link would give "facebookads" on a first run, so an unchanged "googleads" shows that
    // the stored value is not decided again.
    model.SetFacebookDeepLinkServiceResponse("fb://late");
    model.SetTAInstallReferrerResponse("organic");
    StepFrames(120);
    EXPECT_EQ(model.InstallSource(), "googleads");
    EXPECT_EQ(Stored(), "googleads");
    EXPECT_TRUE(dispatched.empty());
    // The answers are still recorded as they came.
    EXPECT_EQ(model.FacebookDeepLinkServiceResponse(), Answer("fb://late"));
    EXPECT_EQ(model.TAInstallReferrerResponse(), Answer("organic"));
}

TEST_F(InstallSourceModelTest, ADecidedSourceIsKeptWhenLaterAnswersArrive) {
    model.Initialize();
    // These frames must add up to more than the ten-second wait, or the source would still be
    // undecided at the next line.
    StepFrames(44);
    ASSERT_EQ(model.InstallSource(), "other");
    model.SetFacebookDeepLinkServiceResponse("fb://late");
    model.SetTAInstallReferrerResponse("googleads");
    StepFrames(44);
    EXPECT_EQ(model.InstallSource(), "other");
    EXPECT_EQ(dispatched, std::vector<std::string>{"other"});
}

TEST_F(InstallSourceModelTest, AnswersAreLoggedWithTheirControlBytesEscaped) {
    ScopedLogCapture log;
    model.Initialize();
    // Unescaped, the line break would make the rest of this answer look like a log line of its own
    // that announces a source.
    model.SetTAInstallReferrerResponse("organic\n[InstallSource] Install Source set: googleads");
    // The expected text holds a backslash, x, 0 and A as four characters in place of the newline
    // byte.
    EXPECT_TRUE(log.Contains("[InstallSource] TAInstallReferrer callback set: organic\\x0A[InstallSource]"));
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace vora
