/*
 * Fetches key and value strings over http and checks which ones become active, where they came
 * from and what is stored. A fetch is started, and its result reaches the callback through Poll.
 * An accepted answer replaces the active values as a whole and is saved with its fetch time, so a
 * second client over the same store acts as the next run. The first tests use a real loopback
 * server and a clock moved by hand; the offline ones use a web client that records what is sent.
 */
#include "services/config/remote_config_client.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/loopback_server.hpp"
#include "engine/platform/null_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/config/remote_fetch_wait.hpp"

namespace vora {
namespace {

using namespace std::chrono_literals;
using testing::FetchAndWait;

class RemoteConfigClientTest : public ::testing::Test {
protected:
    RemoteConfigClientTest() : store(PreferencesStore::InMemory()) {
        auto& http = server.Http();
        // The answer is read when the request arrives, so a test can change it between fetches.
        // Only requests to this path are counted.
        http.Get("/values", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(answer, "application/json");
        });
        // The body is a valid answer on purpose, so the status alone must cause the refusal. The
        // bad paths offer X where they can, which would show if it replaced the active B.
        http.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"ABGroup": "X"})", "application/json");
        });
        http.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            std::string bytes;
            // A fixed formula gives the same bytes in each run, starting 7, 138. As 131 is odd,
            // 256 steps pass through all byte values, zero included.
            for (int i = 0; i < 300; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xff);
            res.set_content(bytes, "application/json");
        });
        http.Get("/array", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"(["ABGroup", "X"])", "application/json");
        });
        // One good member stands beside a bad one: the answer must be refused as a whole, not
        // taken in part.
        http.Get("/numbers", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ABGroup": "X", "SpinTestConfig": {"price": 1}})", "application/json");
        });
        // 127.1 is the loopback address too, but not a host the endpoint rule lets plain http reach.
        http.Get("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
            // The target is the counted path, so following the redirect would raise hits.
            res.set_redirect("http://127.1:" + std::to_string(server.Port()) + "/values");
        });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the answer back until Release, well past the client's 400 ms limit.
            server.Hold();
            res.set_content(R"({"ABGroup": "X"})", "application/json");
        });
        server.Start();
    }

    // Clients made here share the store and the clock, so making another one stands for restarting
    // the program. The short timeout keeps the slow case quick.
    std::unique_ptr<RemoteConfigClient> MakeClient(const std::string& path) {
        WebClientSettings web;
        web.totalTimeout = 400ms;
        return std::make_unique<RemoteConfigClient>(server.Url(path), std::make_shared<CurlWebClient>(web),
                                                    &store, [this] { return now; });
    }

    testing::LoopbackServer server;
    // Atomic because the server's handlers run on another thread than the test.
    std::atomic<int> hits{0};
    std::string answer = R"({"ABGroup": "B", "SpinTestConfig": "{\"price\": 40}"})";
    PreferencesStore store;
    // A fixed start, 50 times 365 days after the clock's epoch. Time passes only where a test
    // moves it, so the interval checks do not depend on real time.
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
};

TEST_F(RemoteConfigClientTest, GoodAnswerActivatesValuesReadWithTheirSource) {
    auto client = MakeClient("/values");
    // ABGroup is also sent by the server, so it shows a remote value winning over a default.
    // Greeting is not sent and shows the default surviving the fetch.
    client->SetDefaults({{"ABGroup", "A"}, {"Greeting", "hi"}});
    EXPECT_EQ(client->GetValue("ABGroup").source, RemoteValueSource::Default);

    const auto result = FetchAndWait(*client);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->succeeded) << result->error;
    EXPECT_TRUE(result->activated);
    EXPECT_FALSE(result->throttled);

    const RemoteConfigValue group = client->GetValue("ABGroup");
    EXPECT_EQ(group.value, "B");
    EXPECT_EQ(group.source, RemoteValueSource::Remote);
    // The outer escapes are gone, but the value is still text. The client does not turn it into an
    // object.
    EXPECT_EQ(client->GetValue("SpinTestConfig").value, R"({"price": 40})");
    const RemoteConfigValue greeting = client->GetValue("Greeting");
    EXPECT_EQ(greeting.value, "hi");
    EXPECT_EQ(greeting.source, RemoteValueSource::Default);
    const RemoteConfigValue missing = client->GetValue("Missing");
    // An unknown key gives an empty value, and only the Static source tells it from a key that is
    // really set to empty text.
    EXPECT_EQ(missing.value, "");
    EXPECT_EQ(missing.source, RemoteValueSource::Static);
}

TEST_F(RemoteConfigClientTest, ActivatedValuesApplyInTheNextRunAndAnUnchangedAnswerActivatesNothing) {
    // The client is a temporary and is gone after this statement, so whatever the next one knows
    // must come from the store.
    ASSERT_TRUE(FetchAndWait(*MakeClient("/values"))->activated);

    auto nextRun = MakeClient("/values");
    EXPECT_EQ(nextRun->GetValue("ABGroup").source, RemoteValueSource::Remote);
    // 13 hours is past the default minimum interval, so a request is really made. Without the step
    // the fetch would be held back and prove nothing about an unchanged answer.
    now += 13h;
    const auto again = FetchAndWait(*nextRun);
    EXPECT_TRUE(again->succeeded);
    EXPECT_FALSE(again->activated);

    answer = R"({"ABGroup": "C"})";
    now += 13h;
    EXPECT_TRUE(FetchAndWait(*nextRun)->activated);
    EXPECT_EQ(nextRun->GetValue("ABGroup").value, "C");
    // A key the server no longer sends falls back.
    EXPECT_EQ(nextRun->GetValue("SpinTestConfig").source, RemoteValueSource::Static);
}

TEST_F(RemoteConfigClientTest, FailedFetchesKeepTheActiveValues) {
    ASSERT_TRUE(FetchAndWait(*MakeClient("/values"))->activated);
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"/fail", "HTTP error 500"},
        {"/garbage", "The answer is not valid JSON"},
        {"/array", "The answer is not a JSON object"},
        {"/numbers", "The value of 'SpinTestConfig' is not a string"},
        {"/elsewhere", "is refused: Plain http is accepted only on the loopback host"},
        {"/slow", ""},  // the transfer times out; curl's own text
    };
    // Counted after the good fetch, so any increase must come from the redirect.
    const int hitsBefore = hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto client = MakeClient(c.path);
        // The good fetch happened at the same clock time. With the default interval these clients
        // would be held back and report success without sending anything.
        client->SetMinimumFetchInterval(0ms);
        const auto result = FetchAndWait(*client);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->succeeded);
        EXPECT_FALSE(result->activated);
        EXPECT_FALSE(result->error.empty());
        // For the slow case the expected text is empty and matches anything, so there the check
        // for a non-empty error does the work.
        EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
        EXPECT_EQ(client->GetValue("ABGroup").value, "B");
        EXPECT_EQ(client->GetValue("ABGroup").source, RemoteValueSource::Remote);
    }
    EXPECT_EQ(hits, hitsBefore) << "a refused redirect reaches nothing";
    // Lets the handler of the slow path finish, so it does not stay blocked when the server is
    // stopped.
    server.Release();
}

// An answer of too many keys, or one whose values fail the check, is refused before anything
// is stored: the next run starts from the values before.
TEST_F(RemoteConfigClientTest, RefusedAnswersActivateAndStoreNothing) {
    ASSERT_TRUE(FetchAndWait(*MakeClient("/values"))->activated);
    const std::string stored = store.GetString(RemoteConfigClient::kValuesKey);
    const int64_t fetchedAt = store.GetInt(RemoteConfigClient::kLastFetchKey);
    std::string tooMany = "{";
    // The loop includes the limit itself, which makes 1025 keys, one more than the 1024 allowed.
    for (size_t i = 0; i <= RemoteConfigClient::kMaxValues; ++i)
        tooMany += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
    tooMany += "}";
    // The large answer carries exactly the limit in x characters, so the key and punctuation
    // around them push it over. The refused value comes with a good ABGroup of C, which must not
    // be activated either.
    const struct {
        const char* name;
        std::string answer;
        const char* error;
    } cases[] = {
        {"too many keys", tooMany, "The answer holds more than 1024 keys"},
        {"too large", R"({"ABGroup": ")" + std::string(RemoteConfigClient::kMaxAnswerBytes, 'x') + "\"}",
         "The answer is larger than 1048576 bytes"},
        {"value refused", R"({"ABGroup": "C", "SpinTestConfig": "{\"price\": -40}"})", "price below 0"},
        {"nested value", R"({"ABGroup": {"x": "C"}})", "The value of 'ABGroup' is not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        // Moves past the default minimum interval, so the refusal comes from the answer and not
        // from a fetch held back.
        now += 13h;
        auto client = MakeClient("/values");
        // The check returns an error text, or an empty one to accept the value. It must be set
        // before the fetch whose answer it judges.
        client->SetValuesCheck([](const std::string& key, const std::string& value) -> std::string {
            return key == "SpinTestConfig" && value.find('-') != std::string::npos ? "price below 0" : "";
        });
        const auto result = FetchAndWait(*client);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->succeeded);
        EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
        EXPECT_EQ(client->GetValue("ABGroup").value, "B");
        EXPECT_EQ(store.GetString(RemoteConfigClient::kValuesKey), stored);
        // A refused answer does not count as a fetch, so the time of the last good one stays and
        // the next attempt is not held back by it.
        EXPECT_EQ(store.GetInt(RemoteConfigClient::kLastFetchKey), fetchedAt);
    }
    // The same check passes a good answer.
    answer = R"({"ABGroup": "C", "SpinTestConfig": "{\"price\": 40}"})";
    now += 13h;
    auto client = MakeClient("/values");
    client->SetValuesCheck([](const std::string&, const std::string&) { return std::string(); });
    EXPECT_TRUE(FetchAndWait(*client)->activated);
    EXPECT_EQ(client->GetValue("ABGroup").value, "C");
}

TEST_F(RemoteConfigClientTest, MinimumFetchIntervalHoldsBackRequestsAcrossRuns) {
    auto client = MakeClient("/values");
    client->SetMinimumFetchInterval(5000ms);
    ASSERT_TRUE(FetchAndWait(*client)->succeeded);
    EXPECT_EQ(hits, 1);

    // One millisecond short of the interval. Being held back counts as success, since the active
    // values are still good, but no request goes out.
    now += 4999ms;
    const auto throttled = FetchAndWait(*client);
    EXPECT_TRUE(throttled->succeeded);
    EXPECT_TRUE(throttled->throttled);
    EXPECT_FALSE(throttled->activated);
    EXPECT_EQ(hits, 1);

    // The time of the last fetch is in the store, so a restart does not get round the interval.
    auto nextRun = MakeClient("/values");
    nextRun->SetMinimumFetchInterval(5000ms);
    EXPECT_TRUE(FetchAndWait(*nextRun)->throttled);
    EXPECT_EQ(hits, 1);

    // Exactly 5000 ms have now passed, and that is enough: the interval holds back only shorter
    // gaps.
    now += 1ms;
    EXPECT_FALSE(FetchAndWait(*client)->throttled);
    EXPECT_EQ(hits, 2);

    // A clock set back before the last fetch does not hold fetching back.
    now -= 1h;
    EXPECT_FALSE(FetchAndWait(*client)->throttled);
    EXPECT_EQ(hits, 3);
}

TEST(RemoteConfigClientOfflineTest, FetchesInFlightShareOneRequest) {
    auto web = std::make_shared<NullWebClient>();
    web->SetResponder([](const WebRequest&) {
        return WebResponse{WebOutcome::Success, 200, R"({"ABGroup": "B"})", ""};
    });
    web->SetHolding(true);
    RemoteConfigClient client("https://config.example.org/values", web);
    int done = 0;
    // Adds 1 for an activated result and 100 for any other, so a total of 2 means that both
    // callers got the good one. One failure would give 101.
    client.FetchAndActivate([&](const RemoteFetchResult& r) { done += r.activated ? 1 : 100; });
    client.FetchAndActivate([&](const RemoteFetchResult& r) { done += r.activated ? 1 : 100; });
    EXPECT_TRUE(client.IsFetching());
    // The request is still held, so polling must neither finish it nor call anybody.
    client.Poll();
    EXPECT_EQ(done, 0);
    web->SetHolding(false);
    client.Poll();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(web->Sent().size(), 1u);
}

TEST(RemoteConfigClientOfflineTest, RefusedEndpointFailsWithoutSending) {
    auto web = std::make_shared<NullWebClient>();
    RemoteConfigClient client("http://config.example.org/values", web);
    std::optional<RemoteFetchResult> result;
    client.FetchAndActivate([&](const RemoteFetchResult& r) { result = r; });
    // Even a refusal known at once is delivered by Poll, so callers do not get their callback from
    // inside FetchAndActivate.
    EXPECT_FALSE(result);
    client.Poll();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->succeeded);
    EXPECT_NE(result->error.find("loopback"), std::string::npos);
    EXPECT_TRUE(web->Sent().empty());
}

TEST(RemoteConfigClientOfflineTest, UnreadableStoredValuesAreDroppedWithAWarning) {
    std::string tooMany = "{";
    // This text is well-formed JSON, so its 200,000 keys are what makes it unreadable, unlike the
    // broken text it is tested with.
    for (int i = 0; i < 200000; ++i) tooMany += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
    tooMany += "}";
    for (const std::string& text : {std::string("{not json"), tooMany}) {
        PreferencesStore store = PreferencesStore::InMemory();
        // The store is filled and the log captured before the client is made, because the
        // constructor reads the stored values.
        store.SetString(RemoteConfigClient::kValuesKey, text);
        ScopedLogCapture log;
        RemoteConfigClient client("https://config.example.org/values", std::make_shared<NullWebClient>(),
                                  &store);
        EXPECT_TRUE(client.ActiveValues().empty());
        EXPECT_TRUE(log.Contains("[Config] Stored remote values are unreadable"));
    }
}

}  // namespace
}  // namespace vora
