// The real web driver against every fault of the shared test peer: what each one reads as, so
// that the services' tables over the same peer start from known outcomes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/web_wait.hpp"
#include "support/fault_peer.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using testing::FaultAnswer;
using testing::FaultMode;
using testing::FaultPeer;

// Takes the peer's own CA file, and keeps the timeouts short so that a fault which leaves the
// client waiting ends within three seconds.
WebClientSettings PeerSettings(const FaultPeer& peer) {
    WebClientSettings settings;
    settings.caFile = peer.CaFile();
    settings.connectTimeout = std::chrono::milliseconds(2000);
    settings.totalTimeout = std::chrono::milliseconds(3000);
    return settings;
}

// One client and one peer serve all cases in turn, so a fault must also leave the client able to
// make the next request.
TEST(CurlWebClientFaultsTest, EachFaultReadsAsItsOutcome) {
    FaultPeer peer(testing::TestScratch("CurlWebClientFaultsTest"));
    struct Case {
        FaultMode mode;
        WebOutcome outcome;
        // Zero where no complete answer was delivered, even if the peer had begun to send one.
        long status;
    };
    // A wrong or garbage body still counts as Success: the driver judges the transfer and the
    // status, so callers have to check the content themselves.
    const std::vector<Case> cases = {
        {FaultMode::Success, WebOutcome::Success, 200},
        {FaultMode::ServerError, WebOutcome::HttpError, 500},
        {FaultMode::TooManyRequests, WebOutcome::HttpError, 429},
        {FaultMode::Unauthorized, WebOutcome::HttpError, 401},
        {FaultMode::WrongBody, WebOutcome::Success, 200},
        {FaultMode::Garbage, WebOutcome::Success, 200},
        // Over the driver's 8 MiB limit.
        {FaultMode::HugeBody, WebOutcome::NetworkError, 0},
        {FaultMode::CutMidAnswer, WebOutcome::NetworkError, 0},
        {FaultMode::Refused, WebOutcome::NetworkError, 0},
    };
    CurlWebClient client(PeerSettings(peer));
    for (const Case& c : cases) {
        // A path per mode keeps the recorded requests of one case apart from the others.
        const std::string path = std::string("/") + testing::FaultModeName(c.mode);
        FaultAnswer answer = c.mode == FaultMode::Success ? FaultAnswer::Ok("fine") : FaultAnswer::Of(c.mode);
        peer.Answer(path, answer);
        WebRequest request;
        request.method = "POST";
        request.url = peer.Url(path);
        request.body = "{\"n\":1}";
        request.headers = {{"Content-Type", "application/json"}, {"X-Try", "1"}};
        auto op = client.Send(request);
        ASSERT_TRUE(testing::PollUntilDone(client, *op)) << path;
        EXPECT_EQ(op->Response().outcome, c.outcome) << path << ": " << op->Response().error;
        EXPECT_EQ(op->Response().status, c.status) << path;
        if (c.mode == FaultMode::TooManyRequests) {
            EXPECT_EQ(op->Response().Header("Retry-After"), "5");
        }
        if (c.mode == FaultMode::Success) {
            EXPECT_EQ(op->Response().body, "fine");
        }
        // Every request that reached the peer is recorded as it was sent.
        const auto seen = peer.Requests(path);
        // A refused request never gets as far as being recorded, so the checks below do not apply
        // to it.
        if (c.mode == FaultMode::Refused) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        // Exactly one request means the driver does not retry by itself, not even after a cut or
        // oversized answer.
        ASSERT_EQ(seen.size(), 1u) << path;
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].body, "{\"n\":1}");
        // Sent as X-Try and looked up in lower case: header names match in any case.
        EXPECT_EQ(seen[0].Header("x-try"), "1");
        EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    }
}

TEST(CurlWebClientFaultsTest, QueuedAnswersComeFirstAndSlowAnswersWaitUntilReleased) {
    FaultPeer peer(testing::TestScratch("CurlWebClientFaultsTest"));
    // The standing answer is set first but used last: the two queued ones are taken in order,
    // giving 500, then the slow "late", then "DE".
    peer.Answer("/c", FaultAnswer::Ok("DE"));
    peer.Queue("/c", FaultAnswer::Of(FaultMode::ServerError));
    FaultAnswer slow = FaultAnswer::Ok("late");
    slow.mode = FaultMode::Slow;
    peer.Queue("/c", slow);

    WebClientSettings settings = PeerSettings(peer);
    // Long enough that the held answer cannot run into the client's own timeout while the test
    // looks at it.
    settings.totalTimeout = std::chrono::milliseconds(20'000);
    CurlWebClient client(settings);
    auto first = client.Get(peer.Url("/c"));
    ASSERT_TRUE(testing::PollUntilDone(client, *first));
    EXPECT_EQ(first->Response().status, 500);

    const auto start = std::chrono::steady_clock::now();
    auto second = client.Get(peer.Url("/c"));
    // The count covers the whole path, so the first request is one of the two.
    ASSERT_TRUE(peer.WaitForCount("/c", 2));
    // A request may be counted a moment before its answer is being held, so this waits up to 100
    // times 5 ms for the hold.
    for (int i = 0; i < 100 && peer.SlowWaiting() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(peer.SlowWaiting(), 1);
    // Polling while the answer is held must not complete the operation.
    client.Poll();
    EXPECT_FALSE(second->IsDone());
    peer.ReleaseSlow();
    ASSERT_TRUE(testing::PollUntilDone(client, *second));
    EXPECT_EQ(second->Response().body, "late");
    // Ten seconds is half the client's timeout, so passing shows that the release ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    auto third = client.Get(peer.Url("/c"));
    ASSERT_TRUE(testing::PollUntilDone(client, *third));
    EXPECT_EQ(third->Response().body, "DE");
}

TEST(CurlWebClientFaultsTest, AResponderChoosesByTheRequestsNumber) {
    FaultPeer peer(testing::TestScratch("CurlWebClientFaultsTest"));
    // The index starts at 0, so 2 and 5 give the server error and the other four give 201.
    peer.Respond("/e", [](const testing::RecordedRequest&, int index) {
        return index % 3 == 2 ? FaultAnswer::Of(FaultMode::ServerError) : FaultAnswer::Ok("ok", 201);
    });
    CurlWebClient client(PeerSettings(peer));
    std::vector<long> statuses;
    // Each request finishes before the next is sent, which keeps the peer's numbering in step with
    // the order of the statuses.
    for (int i = 0; i < 6; ++i) {
        auto op = client.Post(peer.Url("/e"), "x", "text/plain");
        ASSERT_TRUE(testing::PollUntilDone(client, *op));
        statuses.push_back(op->Response().status);
    }
    EXPECT_EQ(statuses, (std::vector<long>{201, 201, 500, 201, 201, 500}));
    // A path with no answer of any kind is a 404.
    auto unknown = client.Get(peer.Url("/nothing"));
    ASSERT_TRUE(testing::PollUntilDone(client, *unknown));
    EXPECT_EQ(unknown->Response().status, 404);
}

TEST(CurlWebClientFaultsTest, APeerWithASlowAnswerInFlightEndsAtOnce) {
    auto peer = std::make_unique<FaultPeer>(testing::TestScratch("CurlWebClientFaultsTest"));
    peer->Answer("/slow", FaultAnswer::Of(FaultMode::Slow));
    WebClientSettings settings = PeerSettings(*peer);
    // Far above the five seconds allowed below, so a peer that waited for the client to give up
    // would fail the test.
    settings.totalTimeout = std::chrono::milliseconds(60'000);
    CurlWebClient client(settings);
    auto op = client.Get(peer->Url("/slow"));
    // Without this wait the peer could be gone before the request reached it, and nothing would be
    // in flight.
    ASSERT_TRUE(peer->WaitForCount("/slow", 1));
    const auto start = std::chrono::steady_clock::now();
    // Only the peer is destroyed; the client and its operation live on and are polled afterwards.
    peer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The answer the peer gave on its way out still arrives.
    ASSERT_TRUE(testing::PollUntilDone(client, *op));
}

}  // namespace
}  // namespace vora
