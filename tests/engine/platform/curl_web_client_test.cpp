/*
 * Drives the real web client against an HTTP server on the loopback address, whose routes each
 * produce one kind of answer: plain, failing, late, oversized or redirecting. Transfers run on a
 * worker, but results and callbacks are handed over only when the test polls, so nearly every test
 * sends, polls until done and then inspects the response. A table of failure cases runs through
 * one parameterised test, and a second fixture repeats the exchange over TLS with a certificate
 * made on the spot. The fixture's counter records whether a redirect target was really contacted.
 */
#include "engine/platform/curl_web_client.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/loopback_server.hpp"
#include "engine/platform/temp_dir.hpp"
#include "engine/platform/web_wait.hpp"

namespace vora {
namespace {

using testing::PollUntilDone;

// Tight limits let the timeout and size cases fail quickly: 400 ms in total and 1024 bytes of
// body. Tests that hold an answer on purpose raise the total timeout.
WebClientSettings TestSettings() {
    WebClientSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(2000);
    settings.totalTimeout = std::chrono::milliseconds(400);
    settings.maxResponseBytes = 1024;
    return settings;
}

std::string Garbage() {
    std::string bytes;
    // 131 is odd, so 256 steps pass through every byte value, zero included: 7, 138, 13 and so on.
    // 600 bytes cover them all and stay below the 1024 limit.
    for (int i = 0; i < 600; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xff);
    return bytes;
}

class CurlWebClientTest : public ::testing::Test {
protected:
    CurlWebClientTest() {
        auto& http = server.Http();
        // Without the X-Player header the answer is "hello " with a trailing space, which the
        // redirect tests rely on.
        http.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_header_value("X-Player"), "text/plain");
        });
        http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        http.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        http.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "7");
            res.set_content("later", "text/plain");
        });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the handler waiting, so that a test can time out, cancel or destroy the client
            // while the request is in flight.
            server.Hold();
            res.set_content("late", "text/plain");
        });
        http.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Garbage(), "application/json");
        });
        http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Four times the limit, with the length declared in the headers.
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // No length is announced here, so the client can notice the excess only while the data
            // arrives. The offset is what has been sent so far: 16 chunks of 512 bytes, with the
            // limit passed in the third.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 8192) {
                    sink.done();
                    return true;
                }
                const std::string chunk(512, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        http.Get("/to-hello", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.Url("/hello"));
        });
        http.Get("/counted", [this](const httplib::Request&, httplib::Response& res) {
            // Runs on a server thread while the test reads the counter, hence the atomic.
            ++counted;
            res.set_content("counted", "text/plain");
        });
        http.Get("/to-other-host", [this](const httplib::Request&, httplib::Response& res) {
            // 127.1 is a short spelling of 127.0.0.1. Following it would reach this same server
            // and raise the counter, yet the text of the address does not match the server's own
            // prefix.
            res.set_redirect("http://127.1:" + std::to_string(server.Port()) + "/counted");
        });
        http.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/counted");
        });
        // Redirects on to /loop/6, which answers.
        http.Get(R"(/loop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            // The pattern admits digits only. /loop/0 takes six redirects to reach the end and
            // /loop/1 takes five, one on each side of the limit.
            const int n = std::stoi(req.matches[1]);
            if (n >= 6)
                res.set_content("end", "text/plain");
            else
                res.set_redirect(server.Url("/loop/" + std::to_string(n + 1)));
        });
        http.Post("/post-to-get", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.Url("/counted"), 303);
        });
        // Started last, once all routes are in place.
        server.Start();
    }

    testing::LoopbackServer server;
    std::atomic<int> counted{0};
};

TEST_F(CurlWebClientTest, GetDeliversOnlyWhenPolledOnThePollingThread) {
    CurlWebClient client(TestSettings());
    int calls = 0;
    std::thread::id callbackThread;
    WebRequest request;
    request.url = server.Url("/hello");
    request.headers = {{"X-Player", "p1"}};
    auto op = client.Send(request, [&](const WebResponse&) {
        ++calls;
        callbackThread = std::this_thread::get_id();
    });
    // A request counts as pending from sending until its result is delivered, not merely until the
    // transfer ends.
    EXPECT_EQ(client.PendingCount(), 1u);

    // Give the transfer ample time to finish on the worker: still nothing without Poll().
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(PollUntilDone(client, *op));
    EXPECT_EQ(calls, 1);
    // The callback runs on the thread that polls, so the plain variables it writes need no lock.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(op->Response().Ok()) << op->Response().error;
    EXPECT_EQ(op->Response().status, 200);
    EXPECT_EQ(op->Response().body, "hello p1");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(CurlWebClientTest, AnswersCarryTheLastAnswersHeaders) {
    CurlWebClient client(TestSettings());
    // Both requests are under way at once, and a poll made for the first may deliver the second as
    // well.
    auto busy = client.Get(server.Url("/busy"));
    auto redirected = client.Get(server.Url("/to-hello"));
    ASSERT_TRUE(PollUntilDone(client, *busy));
    ASSERT_TRUE(PollUntilDone(client, *redirected));
    EXPECT_EQ(busy->Response().outcome, WebOutcome::HttpError);
    EXPECT_EQ(busy->Response().status, 429);
    // Looked up in two spellings to show that case does not matter; a header that is absent reads
    // as an empty string.
    EXPECT_EQ(busy->Response().Header("retry-after"), "7");
    EXPECT_EQ(busy->Response().Header("Retry-After"), "7");
    EXPECT_EQ(busy->Response().Header("X-Missing"), "");
    // The redirect's own Location belongs to the first answer, not to the one delivered.
    EXPECT_EQ(redirected->Response().body, "hello ");
    EXPECT_EQ(redirected->Response().Header("Location"), "");
    EXPECT_EQ(redirected->Response().Header("Content-Type"), "text/plain");
}

TEST_F(CurlWebClientTest, PostSendsBodyAndHeaders) {
    CurlWebClient client(TestSettings());
    auto op = client.Post(server.Url("/echo"), "{\"event\":\"install\"}", "application/json");
    ASSERT_TRUE(PollUntilDone(client, *op));
    EXPECT_EQ(op->Response().status, 201);
    EXPECT_EQ(op->Response().body, "application/json|{\"event\":\"install\"}");
}

TEST_F(CurlWebClientTest, CallbackMaySendTheNextRequest) {
    CurlWebClient client(TestSettings());
    std::shared_ptr<WebOperation> second;
    // Sends from inside the callback, that is, while the client is still busy delivering. The
    // pointer stays null until the callback has run, so it is checked before it is polled.
    auto first = client.Get(server.Url("/hello"),
                            [&](const WebResponse&) { second = client.Get(server.Url("/hello")); });
    ASSERT_TRUE(PollUntilDone(client, *first));
    ASSERT_TRUE(second);
    ASSERT_TRUE(PollUntilDone(client, *second));
    EXPECT_TRUE(second->Response().Ok());
}

struct FailureCase {
    const char* name;
    // A function rather than a finished request, because the table is built before any fixture
    // exists and the server's port is not known until then.
    std::function<WebRequest(const testing::LoopbackServer&)> request;
    WebOutcome outcome;
    long status;
    // Only a part of the message, so that wording around it may vary.
    const char* errorPart;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class CurlWebClientFailureTest : public CurlWebClientTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

// Whatever goes wrong, the operation completes, explains itself in the error text and calls back
// exactly once.
TEST_P(CurlWebClientFailureTest, EndsWithAClearResult) {
    CurlWebClient client(TestSettings());
    int calls = 0;
    auto op = client.Send(GetParam().request(server), [&](const WebResponse&) { ++calls; });
    ASSERT_TRUE(PollUntilDone(client, *op));
    const WebResponse& response = op->Response();
    EXPECT_EQ(response.outcome, GetParam().outcome);
    EXPECT_EQ(response.status, GetParam().status);
    EXPECT_NE(response.error.find(GetParam().errorPart), std::string::npos) << response.error;
    EXPECT_EQ(calls, 1);
}

WebRequest GetOf(const testing::LoopbackServer& server, const char* path) {
    WebRequest request;
    request.url = server.Url(path);
    return request;
}

// The lambda at the end turns each name into part of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, CurlWebClientFailureTest,
    ::testing::Values(
        FailureCase{"ServerError", [](const auto& s) { return GetOf(s, "/fail"); }, WebOutcome::HttpError,
                    500, "HTTP error 500"},
        FailureCase{"Timeout", [](const auto& s) { return GetOf(s, "/slow"); }, WebOutcome::NetworkError, 0,
                    "timed out"},
        FailureCase{
            "Refused",
            [](const auto&) {
                // Nothing listens on this port, so the connection fails. The expected part
                // "onnect" fits both "Connect" and "connect".
                return WebRequest{
                    "GET", "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/", {}, {}, {}};
            },
            WebOutcome::NetworkError, 0, "onnect"},
        FailureCase{"OversizedDeclared", [](const auto& s) { return GetOf(s, "/big"); },
                    WebOutcome::NetworkError, 0, "exceeds the size limit of 1024 bytes"},
        FailureCase{"OversizedChunked", [](const auto& s) { return GetOf(s, "/big-chunked"); },
                    WebOutcome::NetworkError, 0, "exceeds the size limit of 1024 bytes"},
        FailureCase{"OtherScheme",
                    [](const auto&) {
                        // A scheme that libcurl itself may support, but which the client must turn
                        // down.
                        return WebRequest{"GET", "file:///etc/passwd", {}, {}, {}};
                    },
                    WebOutcome::NetworkError, 0, "Only http and https"},
        FailureCase{"OtherMethod",
                    [](const auto& s) {
                        return WebRequest{"DELETE", s.Url("/hello"), {}, {}, {}};
                    },
                    WebOutcome::NetworkError, 0, "Unsupported method"},
        FailureCase{"HeaderInjection",
                    [](const auto& s) {
                        // The line break in the value would start a second header, X-Admin, so the
                        // client has to reject the request instead of sending it.
                        return WebRequest{"GET", s.Url("/hello"), {{"X-Player", "p\r\nX-Admin: 1"}}, {}, {}};
                    },
                    WebOutcome::NetworkError, 0, "Malformed header"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurlWebClientTest, ErrorStatusKeepsTheAnswerText) {
    CurlWebClient client(TestSettings());
    auto op = client.Get(server.Url("/fail"));
    ASSERT_TRUE(PollUntilDone(client, *op));
    // An HTTP error still delivers the body, so callers can read the server's explanation.
    EXPECT_EQ(op->Response().body, "server trouble");
}

TEST_F(CurlWebClientTest, GarbageBodyArrivesByteExact) {
    CurlWebClient client(TestSettings());
    auto op = client.Get(server.Url("/garbage"));
    ASSERT_TRUE(PollUntilDone(client, *op));
    EXPECT_TRUE(op->Response().Ok());
    // The bytes include zeros and invalid UTF-8, so this fails if the body is handled as a C
    // string or converted on the way.
    EXPECT_EQ(op->Response().body, Garbage());
}

TEST_F(CurlWebClientTest, FollowsRedirects) {
    CurlWebClient client(TestSettings());
    auto op = client.Get(server.Url("/to-hello"));
    ASSERT_TRUE(PollUntilDone(client, *op));
    EXPECT_EQ(op->Response().body, "hello ");
}

// Every address a redirect leads to is checked like the first one before anything connects to it.
TEST_F(CurlWebClientTest, RedirectsAreCheckedLikeTheFirstAddress) {
    CurlWebClient client(TestSettings());
    // An empty string accepts the address and any other text is the reason for refusing it. The
    // prefix is held by value, so the rule can be copied into each request, and its closing slash
    // keeps port 4567 from also matching 45678.
    auto onlyTheServer = [prefix = server.Url("/")](std::string_view url) {
        return url.starts_with(prefix) ? std::string() : "not this server";
    };
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {"/to-other-host", "The redirect to 'http://127.1:"},
        {"/to-ftp", "The redirect to 'ftp://127.0.0.1/counted' is refused: Only http and https"},
        {"/loop/0", "More than 5 redirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequest request;
        request.url = server.Url(c.path);
        request.addressCheck = onlyTheServer;
        auto op = client.Send(std::move(request), {});
        ASSERT_TRUE(PollUntilDone(client, *op));
        EXPECT_FALSE(op->Response().Ok());
        EXPECT_NE(op->Response().error.find(c.error), std::string::npos) << op->Response().error;
    }
    // The error texts alone would not show that the refused address was left alone; the counter
    // does.
    EXPECT_EQ(counted, 0);
    // The first address goes through the same rule.
    WebRequest outside;
    outside.url = "http://127.1:" + std::to_string(server.Port()) + "/counted";
    outside.addressCheck = onlyTheServer;
    auto op = client.Send(std::move(outside), {});
    ASSERT_TRUE(PollUntilDone(client, *op));
    // A refused first address reports the rule's own words, without the redirect wording used
    // above.
    EXPECT_EQ(op->Response().error, "not this server");
    EXPECT_EQ(counted, 0);
    // Five redirects are followed; a 303 after a POST continues as GET.
    auto five = client.Get(server.Url("/loop/1"));
    ASSERT_TRUE(PollUntilDone(client, *five));
    // /loop/1 passes through 2, 3, 4 and 5 to 6, which is exactly five redirects.
    EXPECT_EQ(five->Response().body, "end");
    auto posted = client.Post(server.Url("/post-to-get"), "body", "text/plain");
    ASSERT_TRUE(PollUntilDone(client, *posted));
    // /counted is registered for GET only, so this body shows that the method changed.
    EXPECT_EQ(posted->Response().body, "counted");
    EXPECT_EQ(counted, 1);
}

TEST_F(CurlWebClientTest, CancelledRequestNeverCallsBack) {
    auto settings = TestSettings();
    // Longer than the default, so the request is still open when it is cancelled and does not end
    // as a timeout.
    settings.totalTimeout = std::chrono::milliseconds(5000);
    CurlWebClient client(settings);
    int calls = 0;
    auto op = client.Get(server.Url("/slow"), [&](const WebResponse&) { ++calls; });
    // Makes sure the request has reached the server, so that a running transfer is cancelled and
    // not one still waiting to start.
    ASSERT_TRUE(server.WaitHeld(1));
    op->Cancel();
    // Lets the server's handler finish; its late answer must not revive the cancelled operation.
    server.Release();
    client.Poll();
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(op->Response().outcome, WebOutcome::Cancelled);
    // A later request still works and the cancelled one stays silent.
    auto next = client.Get(server.Url("/hello"));
    ASSERT_TRUE(PollUntilDone(client, *next));
    // Checked last, after the polling for the later request gave a stray callback its chance.
    EXPECT_EQ(calls, 0);
}

TEST_F(CurlWebClientTest, DestroyingTheClientCancelsPendingRequests) {
    auto settings = TestSettings();
    settings.totalTimeout = std::chrono::milliseconds(5000);
    int calls = 0;
    // Declared outside the block, so the operations outlive the client and can still be asked for
    // their outcome.
    std::shared_ptr<WebOperation> slow, fast;
    {
        CurlWebClient client(settings);
        slow = client.Get(server.Url("/slow"), [&](const WebResponse&) { ++calls; });
        fast = client.Get(server.Url("/hello"), [&](const WebResponse&) { ++calls; });
        ASSERT_TRUE(server.WaitHeld(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the fast answer arrives, unpolled
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(slow->Response().outcome, WebOutcome::Cancelled);
    // The answer had time to arrive, but it was never polled, so it counts as cancelled too.
    EXPECT_EQ(fast->Response().outcome, WebOutcome::Cancelled);
}

class CurlWebClientHttpsTest : public ::testing::Test {
protected:
    // The setup is here and not in the constructor because ASSERT_TRUE returns from the function,
    // which a constructor does not allow.
    void SetUp() override {
        ASSERT_TRUE(testing::MakeSelfSignedCertificate(dir / "cert.pem", dir / "key.pem"))
            << "the openssl command is needed for this test";
        // Created only now because the server needs the certificate and key files to exist.
        server = std::make_unique<testing::LoopbackServer>((dir / "cert.pem").string(),
                                                           (dir / "key.pem").string());
        server->Http().Get("/country/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("NL", "text/plain");
        });
        server->Start();
    }

    // Declared before the server and so destroyed after it: the files stay in place as long as the
    // server runs.
    testing::TempDir dir;
    std::unique_ptr<testing::LoopbackServer> server;
};

TEST_F(CurlWebClientHttpsTest, TrustsOnlyTheConfiguredCertificate) {
    auto trusted = TestSettings();
    trusted.caFile = (dir / "cert.pem").string();
    // Leaves room for the TLS handshake, which the usual 400 ms might not.
    trusted.totalTimeout = std::chrono::milliseconds(5000);
    CurlWebClient client(trusted);
    auto ok = client.Get(server->Url("/country/"));
    ASSERT_TRUE(PollUntilDone(client, *ok));
    EXPECT_TRUE(ok->Response().Ok()) << ok->Response().error;
    EXPECT_EQ(ok->Response().body, "NL");

    // Differs from the first client only in the CA file, so the certificate alone explains the
    // refusal.
    auto untrusted = trusted;
    untrusted.caFile.clear();
    CurlWebClient strict(untrusted);
    auto refused = strict.Get(server->Url("/country/"));
    ASSERT_TRUE(PollUntilDone(strict, *refused));
    EXPECT_EQ(refused->Response().outcome, WebOutcome::NetworkError);
    EXPECT_NE(refused->Response().error.find("certificate"), std::string::npos) << refused->Response().error;
}

}  // namespace
}  // namespace vora
