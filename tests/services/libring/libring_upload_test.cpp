// The upload routine against a real HTTPS peer answering with each fault a phone meets: what stays
// in the saved queue, and what the client sends next and when, on the game clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "services/libring/libring_fixture.hpp"

namespace vora {
namespace {

using testing::FaultAnswer;
using testing::FaultMode;
using testing::FaultPeer;

// Plays the whole client against a peer with scripted answers and checks what stays in the saved
// queue and what the peer receives next. A test marks the device as registered, sets the fault,
// builds the client with Make, logs impressions and calls Start; RunUntil then steps frames until
// the awaited state is reached. A slow answer holds a request open until ReleaseSlow, which lets a
// test log events or restart the game in the middle of an upload. Queued answers are used up
// first, after which the peer's standing answer applies.
class LibringUploadTest : public testing::LibringFixture {};

// What follows the first answer: no further upload, the same batch again after a wait, or a new
// access code and then the same batch almost at once.
enum class Then { Nothing, Retry, Reauthenticate };

// One row: the answer to the first upload and what must come of it. The waits stay 0 in rows that
// do not retry and are not read there.
struct UploadCase {
    const char* name;
    FaultAnswer answer;
    /// The batch is still in the saved queue after the answer.
    bool kept;
    Then then;
    /// Game seconds from the failed upload to the next one (Retry).
    double minWait = 0, maxWait = 0;
};

// No peer gives this answer; the mode only tells the test to point the client at an address that
// refuses connections.
FaultAnswer Refused() {
    return FaultAnswer::Of(FaultMode::Refused);
}
// Five seconds is beyond the fixture's total timeout of 3000 ms, so the client gives up before the
// 201 arrives and must treat the upload as failed.
FaultAnswer Slow() {
    FaultAnswer a = FaultAnswer::Ok("", 201);
    a.mode = FaultMode::Slow;
    a.delay = std::chrono::seconds(5);
    return a;
}
// Takes text, so that a row can send a header value that is not a number.
FaultAnswer RetryAfter(const char* seconds) {
    FaultAnswer a = FaultAnswer::Of(FaultMode::TooManyRequests);
    a.retryAfter = seconds;
    return a;
}

TEST_F(LibringUploadTest, EachAnswerKeepsOrDropsTheBatchAndDecidesTheNextUpload) {
    // 10 s ±20 %, a frame either side.
    const UploadCase cases[] = {
        {"accepted 201", FaultAnswer::Ok("", 201), false, Then::Nothing},
        {"200 instead of 201", FaultAnswer::Of(FaultMode::WrongBody), false, Then::Nothing},
        {"garbage", FaultAnswer::Of(FaultMode::Garbage), false, Then::Nothing},
        {"400", FaultAnswer::Ok("bad", 400), false, Then::Nothing},
        {"413", FaultAnswer::Ok("too large", 413), false, Then::Nothing},
        {"400 echoing the code", FaultAnswer::Ok("no such accessCode code-0", 400), false, Then::Nothing},
        {"500", FaultAnswer::Of(FaultMode::ServerError), true, Then::Retry, 7.9, 12.3},
        {"408", FaultAnswer::Ok("", 408), true, Then::Retry, 7.9, 12.3},
        {"429 Retry-After 30", RetryAfter("30"), true, Then::Retry, 30.0, 36.3},
        {"429 garbage Retry-After", RetryAfter("soon"), true, Then::Retry, 7.9, 12.3},
        {"10 MB answer", FaultAnswer::Of(FaultMode::HugeBody), true, Then::Retry, 7.9, 12.3},
        {"answer too late", Slow(), true, Then::Retry, 7.9, 12.3},
        {"cut mid-answer", FaultAnswer::Of(FaultMode::CutMidAnswer), true, Then::Retry, 7.9, 12.3},
        {"refused", Refused(), true, Then::Retry, 7.9, 12.3},
        {"401", FaultAnswer::Of(FaultMode::Unauthorized), true, Then::Reauthenticate},
        {"403", FaultAnswer::Ok("forbidden", 403), true, Then::Reauthenticate},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        FaultPeer casePeer(testing::TestScratch("libring") / "case");
        casePeer.Answer(kAuth, FaultAnswer::Ok(R"({"accessCode":"code-1"})", 200, "application/json"));
        casePeer.Answer(kEvent, FaultAnswer::Ok("", 201));
        // The fault is queued for one request only; the retry then meets the standing 201.
        if (c.answer.mode != FaultMode::Refused) casePeer.Queue(kEvent, c.answer);
        tracked = &casePeer;
        // Track appends only while sentAt is shorter than the peer's count, so times left from the
        // previous row would hide this row's first requests.
        sentAt.clear();
        store = PreferencesStore::InMemory();
        // The row's peer is a new one, so the web client must be given its certificate file before
        // Make.
        UseWebClientTrusting(casePeer.CaFile());
        Registered();
        config.serviceURL =
            c.answer.mode == FaultMode::Refused ? FaultPeer::RefusedUrl("") : casePeer.Origin();
        Make();
        service->LogAdImpression("Rewarded");
        service->LogAdImpression("Banner");
        // Both impressions were logged before Start, so they form the first batch. This copy is
        // compared with the store and with the bodies sent.
        const std::vector<std::string> batch = logger->save.data;
        Start();
        // The sum over the four statuses reaches 1 at the first answer, whichever way it was
        // classified.
        ASSERT_TRUE(RunUntil(
            [&] {
                return service->Uploads(LibringJobStatus::Success) +
                           service->Uploads(LibringJobStatus::ServerError) +
                           service->Uploads(LibringJobStatus::NetworkError) +
                           service->Uploads(LibringJobStatus::Unauthorized) ==
                       1;
            },
            5));
        const double firstAnswerAt = Now();
        RunFor(kSettleSeconds);
        EXPECT_EQ(Saved(), c.kept ? batch : std::vector<std::string>{});
        if (c.answer.mode != FaultMode::Refused) {
            ASSERT_GE(casePeer.Count(kEvent), 1);
            const auto sent = casePeer.Requests(kEvent)[0];
            EXPECT_EQ(sent.method, "POST");
            EXPECT_EQ(sent.Header("Content-Type"), "text/plain");
            EXPECT_EQ(sent.body, R"({"response":"basic","accessCode":"code-0","data":[)" + batch[0] + "," +
                                     batch[1] + "]}");
        }
        // From now on the peer accepts everything; what does the client send next?
        casePeer.ReleaseSlow();
        // The environment points at this config, so the running client picks up the new address.
        // Without it the retry of the refused row would never reach the peer.
        config.serviceURL = casePeer.Origin();
        // Refused requests never reach the peer: its first request is the retry.
        const bool refused = c.answer.mode == FaultMode::Refused;
        // 40 game seconds outlast the longest allowed wait, 36.3, so running out of time means
        // that no upload is coming.
        const bool next = RunUntilRequests(kEvent, refused ? 1 : 2, 40);
        // The clock stands during a request, so the time it was sent is also the time it was
        // answered. A refused request left no entry in sentAt.
        const double answeredAt = refused ? firstAnswerAt : sentAt[kEvent].front();
        const double nextAt = next ? sentAt[kEvent].back() : 0.0;
        switch (c.then) {
            case Then::Nothing:
                EXPECT_FALSE(next);
                EXPECT_EQ(casePeer.Count(kAuth), 0);
                break;
            case Then::Retry: {
                ASSERT_TRUE(next);
                // For Retry-After 30 the range is 30.0 to 36.3: not before the server's time, and
                // at most a fifth later (36) plus a little slack.
                EXPECT_GE(nextAt - answeredAt, c.minWait);
                EXPECT_LE(nextAt - answeredAt, c.maxWait);
                const auto resent = casePeer.Requests(kEvent).back();
                EXPECT_EQ(resent.body, R"({"response":"basic","accessCode":"code-0","data":[)" + batch[0] +
                                           "," + batch[1] + "]}");
                break;
            }
            case Then::Reauthenticate: {
                ASSERT_TRUE(next);
                EXPECT_EQ(casePeer.Count(kAuth), 1);
                // A first refusal of the code is no reason to wait: authentication and the second
                // upload both fit in one game second.
                EXPECT_LT(nextAt - answeredAt, 1.0);
                const auto resent = casePeer.Requests(kEvent).back();
                EXPECT_EQ(resent.body, R"({"response":"basic","accessCode":"code-1","data":[)" + batch[0] +
                                           "," + batch[1] + "]}");
                // The new code replaces the old one in the store, so a restart would not begin
                // with the refused one.
                EXPECT_EQ(store.GetString(LibringAuth::kAccessCodeKey), "code-1");
                break;
            }
        }
        if (c.then != Then::Nothing) {
            EXPECT_EQ(Saved(), std::vector<std::string>{}) << "answered at last";
        }
        // The access code is a credential: no log line shows it.
        for (const auto& entry : log.Entries()) {
            // The row whose 400 answer repeats code-0 is the hard one, since the server's own text
            // may be logged.
            EXPECT_EQ(entry.message.find("code-0"), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("code-1"), std::string::npos) << entry.message;
        }
        // The client's objects go before the peer of this row, and before the next row replaces
        // the store and the web client.
        service.reset();
        auth.reset();
        logger.reset();
    }
}

TEST_F(LibringUploadTest, ImpressionsLoggedDuringAnUploadGoTogetherInTheNextOne) {
    Registered();
    FaultAnswer slow = FaultAnswer::Ok("", 201);
    slow.mode = FaultMode::Slow;
    peer.Queue(kEvent, slow);
    Make();
    service->LogAdImpression("Interstitial");
    Start();
    // Once the peer holds the request, the content of the batch is fixed; what is logged after
    // this belongs to the next upload.
    ASSERT_TRUE(RunUntil([&] { return peer.SlowWaiting() == 1; }, 5));
    EXPECT_TRUE(service->IsUploading());
    service->LogAdImpression("Rewarded");
    service->LogAdImpression("Banner");
    peer.ReleaseSlow();
    ASSERT_TRUE(RunUntilRequests(kEvent, 2, 5));
    EXPECT_EQ(Types(Uploaded(0)), (std::vector<std::string>{"ad_impression:Interstitial"}));
    EXPECT_EQ(Types(Uploaded(1)),
              (std::vector<std::string>{"ad_impression:Rewarded", "ad_impression:Banner"}));
    EXPECT_EQ(Saved(), std::vector<std::string>{});
}

TEST_F(LibringUploadTest, AFailedBatchIsSentAgainBehindTheEventsLoggedWhileItWasInFlight) {
    Registered();
    FaultAnswer slowFailure = FaultAnswer::Ok("", 500);
    slowFailure.mode = FaultMode::Slow;
    peer.Queue(kEvent, slowFailure);
    Make();
    service->LogAdImpression("Interstitial");
    Start();
    ASSERT_TRUE(RunUntil([&] { return peer.SlowWaiting() == 1; }, 5));
    service->LogAdImpression("Rewarded");
    peer.ReleaseSlow();
    ASSERT_TRUE(RunUntil([&] { return service->Uploads(LibringJobStatus::NetworkError) == 1; }, 5));
    // Longer than the deferred write's second and shorter than the retry's wait of about 10 s, so
    // the store holds both events and neither has been sent again.
    RunFor(1.5);
    EXPECT_EQ(Saved().size(), 2u);
    ASSERT_TRUE(RunUntilRequests(kEvent, 2, 15));
    // The failed event has moved behind the newer one.
    EXPECT_EQ(Types(Uploaded(1)),
              (std::vector<std::string>{"ad_impression:Rewarded", "ad_impression:Interstitial"}));
}

TEST_F(LibringUploadTest, ABatchInFlightWhenTheGameEndsIsStillSavedAndSentAtTheNextStart) {
    Registered();
    FaultAnswer slow = FaultAnswer::Ok("", 201);
    slow.mode = FaultMode::Slow;
    peer.Queue(kEvent, slow);
    Make();
    service->LogAdImpression("Interstitial");
    Start();
    ASSERT_TRUE(RunUntil([&] { return peer.SlowWaiting() == 1; }, 5));
    // The store holds the batch while it is in flight: it was written before the send.
    EXPECT_EQ(Saved().size(), 1u);
    Make();  // the game ends with the batch in flight and starts again
    peer.ReleaseSlow();
    Start();
    // The peer counts the upload of the ended run as the first, so the second is the new client's.
    // The event is sent twice because its first answer never reached a running client.
    ASSERT_TRUE(RunUntilRequests(kEvent, 2, 5));
    EXPECT_EQ(Types(Uploaded(1)), (std::vector<std::string>{"ad_impression:Interstitial"}));
    EXPECT_EQ(Saved(), std::vector<std::string>{});
}

TEST_F(LibringUploadTest, RepeatedRefusalsOfFreshCodesBackOff) {
    Registered();
    // A standing answer this time, so each new code is refused as well.
    peer.Answer(kEvent, FaultAnswer::Of(FaultMode::Unauthorized));
    Make();
    service->LogAdImpression("Banner");
    Start();
    RunFor(30);
    // 401, new code, 401 (then 10 s), new code, 401 (then ~20 s) ...
    EXPECT_GE(peer.Count(kEvent), 2);
    // Two uploads come at once, a third after about 10 s and perhaps a fourth about 20 s later.
    // Without the growing wait there would be far more.
    EXPECT_LE(peer.Count(kEvent), 4);
    EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
}  // namespace vora
