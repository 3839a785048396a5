/*
 * Drives the country lookup through a real web client against a local HTTPS peer that can answer,
 * stall or fail on demand. Two clocks are kept apart: real time lets network traffic finish, while
 * game time, advanced by Step, decides when the next lookup is due. A test usually waits for the
 * lookup in flight to end, checks the stored country and what was raised, then counts game time
 * until the next one. Expected waits come from a second back-off with the same seed, so the random
 * spread is predictable. The tests at the end check parsing and address rules without any network.
 */
#include "services/geo/geo.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "support/fault_peer.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using testing::FaultAnswer;
using testing::FaultMode;
using testing::FaultPeer;

// Shared by the lookup and by the back-off that predicts it; with different seeds the expected
// delays would not match.
constexpr uint64_t kSeed = 1234;
// Game time of one frame while the tests wait for a wait to end.
constexpr double kFrame = 0.05;

// The country lookup over the real web driver against a loopback peer, on a manual frame clock.
class GeoTest : public testing::RuntimeTest {
protected:
    // The web client is built from the peer's certificate file, so the peer has to exist first.
    // The standing answer is "DE", which is served whenever a test has queued nothing else.
    GeoTest() : peer(testing::TestScratch("GeoTest")), web(Settings(peer)) {
        geo.config = &config;
        geo.preferences = &store;
        geo.web = &web;
        geo.SeedBackoff(kSeed);
        peer.Answer("/country/", FaultAnswer::Ok("DE\n"));
        config.url = peer.Url("/country/");
    }

    // Static because it runs in the constructor's initialiser list, before the fixture is
    // complete. The CA file lets the client accept the peer's certificate, and the total timeout
    // is longer than the 10 s that RunUntil waits.
    static WebClientSettings Settings(const FaultPeer& peer) {
        WebClientSettings settings;
        settings.caFile = peer.CaFile();
        settings.connectTimeout = std::chrono::milliseconds(2000);
        settings.totalTimeout = std::chrono::milliseconds(20'000);
        return settings;
    }

    // Frames without game time (the web client polled first, as the application's frame does)
    // until `done`, at most 10 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            web.Poll();
            // A frame of zero length lets callbacks and the loop run without using up any of the
            // wait before the next lookup, so slow network traffic cannot distort the measured
            // game time.
            Step(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Until the lookup in flight has been answered and handled.
    bool RunUntilAnswered() {
        // This is true at once when no lookup is in flight, so a caller must first know that one
        // has started.
        return RunUntil([&] { return !geo.LookupInFlight(); });
    }
    // Frames of kFrame game seconds until the next lookup goes out; the game time that took.
    double GameTimeUntilNextLookup(double limit = 400.0) {
        // Returns 0 if a lookup is already out. The result is a whole number of frames, so callers
        // allow one kFrame of difference, and a result at or above the limit means that no lookup
        // came.
        double waited = 0.0;
        while (!geo.LookupInFlight() && waited < limit) {
            web.Poll();
            Step(kFrame);
            waited += kFrame;
        }
        return waited;
    }
    std::string Stored() { return store.GetString(Geo::kCountryKey, "<none>"); }

    // Members are built in this order and destroyed in reverse: the peer comes before the web
    // client that needs its certificate, and geo comes last so that it goes while the config,
    // store and client it points to still exist.
    FaultPeer peer;
    CurlWebClient web;
    PreferencesStore store = PreferencesStore::InMemory();
    GeoConfig config;
    Geo geo;
};

// Every fault of the peer as the first answer, over a stored country: what is stored, what is
// raised, and when (in game time) the next lookup goes out.
TEST_F(GeoTest, EachFaultKeepsTheStoredCountryAndRetriesAfterTheBackOff) {
    struct Case {
        FaultMode mode;
        std::string body;
        // The Retry-After a 429 carries.
        std::string retryAfter;
        // The country stored after the answer.
        std::string stored;
        // Seconds of game time before the next lookup.
        double next;
    };
    // The first delay of a fresh back-off with this seed. The bounds show that it lies within 20 %
    // of one second, so it cannot be mistaken for the 7 s of the Retry-After row.
    const double firstRetry = RetryBackoff(Geo::RETRY_DELAY, kSeed).NextDelay();
    ASSERT_GE(firstRetry, 0.8);
    ASSERT_LE(firstRetry, 1.2);
    // A success stores the trimmed text with its case kept, so "  us\r\n" gives "us". A numeric
    // Retry-After of 7 replaces the back-off, but "soon" is no number and leaves it in force. The
    // WrongBody rows show that a body which is not a country is treated like a failed request.
    const std::vector<Case> cases = {
        {FaultMode::Success, "GB", "", "GB", Geo::REFRESH_DELAY},
        {FaultMode::Success, "  us\r\n", "", "us", Geo::REFRESH_DELAY},
        {FaultMode::ServerError, "", "", "FR", firstRetry},
        {FaultMode::TooManyRequests, "", "7", "FR", 7.0},
        {FaultMode::TooManyRequests, "", "soon", "FR", firstRetry},
        {FaultMode::Unauthorized, "", "", "FR", firstRetry},
        {FaultMode::WrongBody, "", "", "FR", firstRetry},
        {FaultMode::WrongBody, "<html><body>Sign in to the hotel network</body></html>", "", "FR",
         firstRetry},
        {FaultMode::WrongBody, "DEU", "", "FR", firstRetry},
        {FaultMode::WrongBody, "D1", "", "FR", firstRetry},
        {FaultMode::WrongBody, "D\"", "", "FR", firstRetry},
        {FaultMode::Garbage, "", "", "FR", firstRetry},
        {FaultMode::HugeBody, "", "", "FR", firstRetry},
        {FaultMode::CutMidAnswer, "", "", "FR", firstRetry},
        {FaultMode::Refused, "", "", "FR", firstRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(testing::FaultModeName(c.mode)) + " '" + c.body + "'");
        // Each row gets its own store, config and Geo, so neither the country nor the back-off
        // count carries over; only the peer and the web client are shared.
        PreferencesStore runStore = PreferencesStore::InMemory();
        runStore.SetString(Geo::kCountryKey, "FR");
        GeoConfig runConfig;
        FaultAnswer answer = FaultAnswer::Of(c.mode);
        answer.body = c.body;
        if (!c.retryAfter.empty()) answer.retryAfter = c.retryAfter;
        if (c.mode == FaultMode::Success) answer.status = 200;
        // The row's index makes the path unique, "/fault/0" for the first, so the request count
        // below belongs to this row alone.
        const std::string path = "/fault/" + std::to_string(&c - cases.data());
        peer.Answer(path, answer);
        runConfig.url = peer.Url(path);
        Geo run;
        run.config = &runConfig;
        run.preferences = &runStore;
        run.web = &web;
        run.SeedBackoff(kSeed);
        std::vector<std::string> raised;
        auto listening =
            run.OnCountryCode.AddListener([&](std::string country) { raised.push_back(country); });

        EXPECT_EQ(run.CountryCode(), "FR");  // the stored value at once, and the loop starts
        EXPECT_TRUE(run.IsFetching());
        // Both waits are needed: the second alone would pass before the lookup had even begun.
        ASSERT_TRUE(RunUntil([&] { return run.LookupInFlight(); }));
        ASSERT_TRUE(RunUntil([&] { return !run.LookupInFlight(); }));
        EXPECT_EQ(run.CountryCode(), c.stored);
        EXPECT_EQ(runStore.GetString(Geo::kCountryKey, ""), c.stored);
        EXPECT_EQ(raised, c.mode == FaultMode::Success ? std::vector<std::string>{c.stored}
                                                       : std::vector<std::string>{});
        // A refused connection never reaches the peer, so there is no request to count.
        if (c.mode != FaultMode::Refused) {
            EXPECT_EQ(peer.Count(path), 1);
        }

        // The same measurement as GameTimeUntilNextLookup, made on this row's own Geo instead of
        // the fixture's.
        double waited = 0.0;
        while (!run.LookupInFlight() && waited < 400.0) {
            web.Poll();
            Step(kFrame);
            waited += kFrame;
        }
        EXPECT_NEAR(waited, c.next, kFrame + 1e-9);
        // Lets the second lookup end before the objects of this row go out of scope.
        ASSERT_TRUE(RunUntil([&] { return !run.LookupInFlight(); }));
    }
}

TEST_F(GeoTest, ASlowAnswerHoldsTheLoopUntilItArrives) {
    FaultAnswer slow = FaultAnswer::Ok("NL");
    slow.mode = FaultMode::Slow;
    // A queued answer is used once and before the standing one, so only the first lookup is slow.
    peer.Queue("/country/", slow);
    geo.Initialize();
    // No frame has run yet, so this passes only because Initialize itself sends the first lookup.
    ASSERT_TRUE(peer.WaitForCount("/country/", 1));
    // One lookup at a time: a minute of game time sends nothing more while the answer is late.
    for (int i = 0; i < 240; ++i) {
        web.Poll();
        Step(0.25);
    }
    // 240 frames of 0.25 s make the minute, and the lookup is neither repeated nor given up in
    // game time.
    EXPECT_TRUE(geo.LookupInFlight());
    EXPECT_EQ(peer.Count("/country/"), 1);
    EXPECT_EQ(geo.CountryCode(), "");
    peer.ReleaseSlow();
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(geo.CountryCode(), "NL");
    // The full delay is still ahead although a minute of game time has passed: it counts from the
    // answer, not from the sending.
    EXPECT_NEAR(GameTimeUntilNextLookup(), Geo::REFRESH_DELAY, kFrame + 1e-9);
}

TEST_F(GeoTest, FailuresDoubleTheWaitAndASuccessStartsAgainFromOneSecond) {
    for (int i = 0; i < 5; ++i) peer.Queue("/country/", FaultAnswer::Of(FaultMode::ServerError));
    peer.Queue("/country/", FaultAnswer::Ok("SE"));
    peer.Queue("/country/", FaultAnswer::Of(FaultMode::ServerError));
    // Advanced in step with the real one, one NextDelay for each failure, so it gives both the
    // doubling and the random spread.
    RetryBackoff expected(Geo::RETRY_DELAY, kSeed);
    std::vector<std::string> raised;
    auto listening = geo.OnCountryCode.AddListener([&](std::string country) { raised.push_back(country); });

    geo.Initialize();
    ASSERT_TRUE(RunUntil([&] { return geo.LookupInFlight(); }));
    // Each turn ends one failed lookup and waits for the next to go out, so the loop leaves the
    // sixth in flight, the one answered with "SE".
    for (int failure = 1; failure <= 5; ++failure) {
        ASSERT_TRUE(RunUntilAnswered());
        const double wait = expected.NextDelay();
        EXPECT_NEAR(GameTimeUntilNextLookup(), wait, kFrame + 1e-9) << "failure " << failure;
    }
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(geo.CountryCode(), "SE");
    EXPECT_EQ(raised, std::vector<std::string>{"SE"});
    // Matches the reset that the success causes. Without it the last expected wait would carry on
    // from the five earlier failures.
    expected.Reset();
    EXPECT_NEAR(GameTimeUntilNextLookup(), Geo::REFRESH_DELAY, kFrame + 1e-9);
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(geo.CountryCode(), "SE");  // the failure after a success keeps it
    EXPECT_NEAR(GameTimeUntilNextLookup(), expected.NextDelay(), kFrame + 1e-9);
    // Five failures, the success, one more failure and the lookup sent after it make eight.
    EXPECT_TRUE(peer.WaitForCount("/country/", 8));
}

TEST_F(GeoTest, ASuccessIsRaisedEveryTwoMinutesEvenWhenTheCountryStaysTheSame) {
    std::vector<std::string> raised;
    auto listening = geo.OnCountryCode.AddListener([&](std::string country) { raised.push_back(country); });
    EXPECT_FALSE(geo.IsReady());
    // Initialize is not called in this test; the first lookup goes out all the same.
    ASSERT_TRUE(RunUntil([&] { return geo.LookupInFlight(); }));
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_TRUE(geo.IsReady());
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(GameTimeUntilNextLookup(), Geo::REFRESH_DELAY, kFrame + 1e-9);
        ASSERT_TRUE(RunUntilAnswered());
    }
    // One from the first answer and one from each of the two refreshes, although the value never
    // changed.
    EXPECT_EQ(raised, (std::vector<std::string>{"DE", "DE", "DE"}));
    EXPECT_EQ(Stored(), "DE");
    // Every lookup is a plain GET of the configured address.
    for (const auto& request : peer.Requests("/country/")) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.body, "");
    }
}

TEST_F(GeoTest, WithoutAnAddressNothingIsSentUntilOneIsConfigured) {
    store.SetString(Geo::kCountryKey, "IT");
    config.url.clear();
    ScopedLogCapture log;
    geo.Initialize();
    geo.Initialize();  // started once only
    // 250 s of game time, longer than the two-minute refresh, so a lookup due on either timer
    // would have shown. The notice is still logged once, not on each frame.
    for (int i = 0; i < 1000; ++i) {
        web.Poll();
        Step(0.25);
    }
    EXPECT_FALSE(geo.LookupInFlight());
    EXPECT_EQ(geo.CountryCode(), "IT");
    EXPECT_EQ(log.Count("[Geo] No country lookup address is configured; the stored country stays."), 1);
    EXPECT_TRUE(peer.Requests().empty());
    // An address that arrives later (an override, a remote change) starts the lookups.
    config.url = peer.Url("/country/");
    // These frames carry no game time, so the new address must be picked up on the next frames and
    // not after a delay.
    ASSERT_TRUE(RunUntil([&] { return geo.LookupInFlight(); }));
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(geo.CountryCode(), "DE");
    EXPECT_EQ(peer.Count("/country/"), 1);
}

TEST_F(GeoTest, DestroyedWithALookupInFlightCancelsIt) {
    FaultAnswer slow = FaultAnswer::Ok("NL");
    slow.mode = FaultMode::Slow;
    peer.Answer("/slow", slow);
    {
        Geo short_lived;
        GeoConfig slowConfig;
        slowConfig.url = peer.Url("/slow");
        short_lived.config = &slowConfig;
        short_lived.preferences = &store;
        short_lived.web = &web;
        short_lived.Initialize();
        // The request has reached the peer before the scope ends, so the destructor meets a lookup
        // that is really under way.
        ASSERT_TRUE(peer.WaitForCount("/slow", 1));
        ASSERT_TRUE(RunUntil([&] { return short_lived.LookupInFlight(); }));
    }
    peer.ReleaseSlow();
    StepFrames(8);
    // The answer "NL" was released after the owner was gone. Had its callback still run, the
    // country would be in the store.
    EXPECT_EQ(Stored(), "<none>");
}

TEST(GeoCountryTest, OnlyTwoAsciiLettersAfterTrimmingAreACountry) {
    // Case is kept and only the ends are trimmed, so "D E" fails on its inner space. The row with
    // \xc3\x9c is one non-ASCII letter of two bytes and an A; the literal is split because A would
    // otherwise be read as a further hex digit. The NUL row gives its length explicitly, since the
    // string would otherwise stop at "D".
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"DE", "DE"},
        {"de", "de"},
        {" \tGB\r\n", "GB"},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"D", std::nullopt},
        {"DEU", std::nullopt},
        {"D E", std::nullopt},
        {"1A", std::nullopt},
        {"\xc3\x9c"
         "A",
         std::nullopt},
        {std::string("D\0", 2), std::nullopt},
        {"{\"country\":\"DE\"}", std::nullopt},
    };
    for (const auto& [body, country] : cases)
        EXPECT_EQ(Geo::ParseCountry(body), country) << "'" << body << "'";
}

TEST(GeoConfigTest, TheAddressIsEmptyOrHttps) {
    // The scheme may be in either case, but a host must follow it, and a space or line break
    // anywhere makes the address invalid. Empty is valid because it means that no lookup is
    // configured.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"https://geo.example/country/", true},
        {"HTTPS://127.0.0.1:4443/country/", true},
        {"http://geo.example/country/", false},
        {"https://", false},
        {"ftp://geo.example/", false},
        {"https://geo.example/country/ x", false},
        {"https://geo.example/\ncountry/", false},
        {"geo.example/country/", false},
    };
    for (const auto& [url, ok] : cases) {
        GeoConfig config;
        config.url = url;
        // CheckValues returns the complaints, so an empty result means that the address is
        // accepted.
        EXPECT_EQ(config.CheckValues().empty(), ok) << url;
    }
}

}  // namespace
}  // namespace vora
