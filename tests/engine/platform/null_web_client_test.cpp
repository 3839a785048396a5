/*
 * Exercises the web client that answers requests from a function set by the test. Get and Post
 * hand back a shared operation, and a later Poll completes it and runs the callback. Holding keeps
 * operations pending across polls.
 */
#include "engine/platform/null_web_client.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(NullWebClientTest, AnswersOnTheNextPollFromTheResponder) {
    NullWebClient client;
    int calls = 0;
    auto offline = client.Get("https://example.org/a", [&](const WebResponse&) { ++calls; });
    // Set after the first request, and that one still ends as NetworkError: a later responder does
    // not change the answer to a request already made.
    client.SetResponder([](const WebRequest& r) {
        return WebResponse{WebOutcome::Success, 200, r.body, {}};
    });
    auto echoed = client.Post("https://example.org/b", "body", "text/plain");
    EXPECT_FALSE(offline->IsDone());
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(offline->Response().outcome, WebOutcome::NetworkError);
    EXPECT_EQ(echoed->Response().body, "body");
    ASSERT_EQ(client.Sent().size(), 2u);
    EXPECT_EQ(client.Sent()[1].headers[0].second, "text/plain");
}

TEST(NullWebClientTest, HoldsAnswersAndCancelsThemOnDestruction) {
    int calls = 0;
    std::shared_ptr<WebOperation> op;
    {
        NullWebClient client;
        client.SetHolding(true);
        op = client.Get("https://example.org", [&](const WebResponse&) { ++calls; });
        client.Poll();
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(client.PendingCount(), 1u);
    }
    // The client is gone by now. The shared pointer keeps the operation readable, and cancelling
    // must not run the callback.
    EXPECT_EQ(op->Response().outcome, WebOutcome::Cancelled);
    EXPECT_EQ(calls, 0);
}

TEST(NullWebClientTest, RefusesWhatTheRealDriverRefuses) {
    NullWebClient client;
    client.SetResponder([](const WebRequest&) { return WebResponse{WebOutcome::Success, 200, {}, {}}; });
    // The responder would answer 200, so the NetworkError shows that the scheme was refused
    // regardless of it.
    auto op = client.Get("ftp://example.org");
    client.Poll();
    EXPECT_EQ(op->Response().outcome, WebOutcome::NetworkError);
}

}  // namespace
}  // namespace vora
