// Authentication against a real HTTPS peer: each fault keeps the device unregistered and is
// retried after the back-off; the first success stores the code and queues "install" once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "services/libring/libring_fixture.hpp"

namespace vora {
namespace {

using testing::FaultAnswer;
using testing::FaultMode;
using testing::FaultPeer;

class LibringAuthTest : public testing::LibringFixture {};

// An answer of the peer and the bounds, in seconds, on the time from the end of the first request
// to the arrival of the second.
struct AuthCase {
    const char* name;
    FaultAnswer answer;
    double minWait, maxWait;
};

TEST_F(LibringAuthTest, EachFailedAnswerLeavesNoCodeAndIsRetriedAfterTheBackOff) {
    // The body is a valid one, so this row shows that a code which comes after the client has
    // given up is not taken.
    FaultAnswer slow = FaultAnswer::Ok(R"({"accessCode":"late"})", 200, "application/json");
    slow.mode = FaultMode::Slow;
    slow.delay = std::chrono::seconds(5);
    FaultAnswer retryAfter = FaultAnswer::Of(FaultMode::TooManyRequests);
    retryAfter.retryAfter = "5";
    // 1 s ±20 %, a frame either side.
    const AuthCase cases[] = {
        {"500", FaultAnswer::Of(FaultMode::ServerError), 0.75, 1.3},
        {"429 Retry-After 5", retryAfter, 5.0, 6.1},
        {"401", FaultAnswer::Of(FaultMode::Unauthorized), 0.75, 1.3},
        {"200 without an access code", FaultAnswer::Ok(R"({"status":"ok"})", 200, "application/json"), 0.75,
         1.3},
        {"200 with an empty access code", FaultAnswer::Ok(R"({"accessCode":""})", 200, "application/json"),
         0.75, 1.3},
        {"200 with a number for a code", FaultAnswer::Ok(R"({"accessCode":7})", 200, "application/json"),
         0.75, 1.3},
        {"201", FaultAnswer::Ok(R"({"accessCode":"x"})", 201, "application/json"), 0.75, 1.3},
        {"garbage", FaultAnswer::Of(FaultMode::Garbage), 0.75, 1.3},
        {"10 MB answer", FaultAnswer::Of(FaultMode::HugeBody), 0.75, 1.3},
        {"answer too late", slow, 0.75, 1.3},
        {"cut mid-answer", FaultAnswer::Of(FaultMode::CutMidAnswer), 0.75, 1.3},
    };
    for (const AuthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A peer for each row starts its counts at zero. It has its own certificate, so the web
        // client is set up again to trust it before Make builds the objects.
        FaultPeer casePeer(testing::TestScratch("libring") / "case");
        casePeer.Answer(kAuth, c.answer);
        casePeer.Answer(kEvent, FaultAnswer::Ok("", 201));
        store = PreferencesStore::InMemory();
        UseWebClientTrusting(casePeer.CaFile());
        config.serviceURL = casePeer.Origin();
        Make();
        // Gives the service something to upload, so that the absence of event requests below means
        // something.
        service->LogAdImpression("Rewarded");
        Start();
        // The peer counts a request on arrival, so the pending count must also drop to zero before
        // the client has dealt with the answer.
        ASSERT_TRUE(RunUntil([&] { return casePeer.Count(kAuth) == 1 && web->PendingCount() == 0; }, 5));
        const double firstAt = Now();
        EXPECT_FALSE(auth->IsAuthenticated());
        EXPECT_EQ(store.GetString(LibringAuth::kAccessCodeKey), "");
        casePeer.ReleaseSlow();
        ASSERT_TRUE(RunUntil([&] { return casePeer.Count(kAuth) == 2; }, 10));
        EXPECT_GE(Now() - firstAt, c.minWait);
        EXPECT_LE(Now() - firstAt, c.maxWait);
        EXPECT_EQ(casePeer.Count(kEvent), 0) << "nothing is uploaded without a code";
        // Only the impression is queued; "install" is added after a success and not on an attempt.
        EXPECT_EQ(logger->Count(), 1u);
        // These objects go before the next row replaces the store and web client they were made
        // with.
        service.reset();
        auth.reset();
        logger.reset();
    }
}

TEST_F(LibringAuthTest, FirstStartOfflineRetriesThenSendsInstallWithTheEarlierImpressionsInOneUpload) {
    // Nothing accepts connections at this address, which stands for a device without a network.
    config.serviceURL = FaultPeer::RefusedUrl("");
    Make();
    service->LogAdImpression("Rewarded");
    service->LogAdImpression("Interstitial");
    Start();
    RunFor(4);
    EXPECT_FALSE(auth->IsAuthenticated());
    EXPECT_TRUE(auth->IsAuthenticating());
    // The address is changed while retries are running. The next attempt uses it, so it is read
    // anew for each request.
    config.serviceURL = peer.Origin();
    ASSERT_TRUE(RunUntilRequests(kEvent, 1, 30));
    // The earlier attempts went to the refused address, so this peer sees only the one that
    // succeeds.
    ASSERT_EQ(peer.Count(kAuth), 1);
    const auto request = peer.Requests(kAuth)[0];
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // Compared as text, so the order of the fields counts as well as their values.
    EXPECT_EQ(request.body,
              R"({"clientId":"client-1","device":"00112233445566778899aabbccddeeff","platform":"Android",)"
              R"("timeZone":"UTC+1","country":"DE","response":"full"})");
    // The queue keeps its order: the impressions were logged before the code arrived, and
    // "install" was added after them.
    EXPECT_EQ(Types(Uploaded(0)),
              (std::vector<std::string>{"ad_impression:Rewarded", "ad_impression:Interstitial", "install:"}));
    EXPECT_EQ(Uploaded(0)[2].at("campaign"), "other");
    EXPECT_EQ(store.GetString(LibringAuth::kAccessCodeKey), "code-1");
    // After the upload is accepted nothing is left in the saved queue.
    EXPECT_EQ(Saved(), std::vector<std::string>{});
}

TEST_F(LibringAuthTest, AuthenticationWaitsForTheCountryAndTheInstallSource) {
    bool sourceReady = false;
    // Both conditions are functions that are asked again while the service runs, so changing the
    // variables below is enough to open the way. Each is opened alone first to show that one is
    // not sufficient.
    environment.countryReady = [this] { return !country.empty(); };
    environment.installSourceReady = [&sourceReady] { return sourceReady; };
    country = "";
    Start();
    RunFor(2);
    EXPECT_EQ(peer.Count(kAuth), 0);
    country = "FR";
    RunFor(1);
    EXPECT_EQ(peer.Count(kAuth), 0);
    sourceReady = true;
    ASSERT_TRUE(RunUntilRequests(kAuth, 1, 2));
    // The country is read when the request is built; at Start it was still empty.
    EXPECT_NE(peer.Requests(kAuth)[0].body.find(R"("country":"FR")"), std::string::npos);
}

TEST_F(LibringAuthTest, InstallIsQueuedOncePerDeviceAcrossRestartsAndNewCodes) {
    Start();
    ASSERT_TRUE(RunUntilRequests(kEvent, 1, 10));
    EXPECT_EQ(Types(Uploaded(0)), (std::vector<std::string>{"install:"}));
    // A restart with the stored code: no authentication, nothing sent.
    Make();
    Start();
    RunFor(3);
    // Both counts still stand at one from before the restart: the stored code is used again and
    // "install" is remembered as queued.
    EXPECT_EQ(peer.Count(kAuth), 1);
    EXPECT_EQ(peer.Count(kEvent), 1);
    // The server refuses the code: a new one is obtained, the batch goes again, no second install.
    peer.Queue(kEvent, FaultAnswer::Of(FaultMode::Unauthorized));
    service->LogAdImpression("Banner");
    // The three event requests are the first install, the refused batch and the same batch sent
    // with the new code, so Uploaded(2) is the last of them.
    ASSERT_TRUE(RunUntilRequests(kEvent, 3, 10));
    EXPECT_EQ(peer.Count(kAuth), 2);
    EXPECT_EQ(Types(Uploaded(2)), (std::vector<std::string>{"ad_impression:Banner"}));
}

TEST_F(LibringAuthTest, WithoutAConfigurationNothingIsSentAndImpressionsQueue) {
    environment.config = nullptr;
    Start();
    service->LogAdImpression("Rewarded");
    service->LogAdImpression("Banner");
    RunFor(3);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(peer.Count(kAuth) + peer.Count(kEvent), 0);
    EXPECT_FALSE(auth->IsAuthenticating());
    // The impressions are kept in the saved queue although there is nowhere to send them.
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(LibringAuthTest, ARedirectToAnotherHostIsNotFollowed) {
    FaultPeer elsewhere(testing::TestScratch("libring") / "elsewhere");
    elsewhere.Answer(kAuth, FaultAnswer::Ok(R"({"accessCode":"stolen"})", 200, "application/json"));
    // A 307 asks the client to repeat the same method and body at the new address, so following it
    // would hand the device's data to the other host.
    FaultAnswer redirect = FaultAnswer::Ok("", 307);
    redirect.headers = {{"Location", elsewhere.Url(kAuth)}};
    peer.Answer(kAuth, redirect);
    Start();
    RunFor(2);
    // At least one, because the redirect counts as a failure and may already have been retried
    // within the two seconds.
    EXPECT_GE(peer.Count(kAuth), 1);
    EXPECT_EQ(elsewhere.Count(kAuth), 0);
    EXPECT_FALSE(auth->IsAuthenticated());
}

}  // namespace
}  // namespace vora
