// The texts the client writes: events, the upload body, the times, and the saved queue's cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "services/libring/libring_auth.hpp"
#include "services/libring/libring_job.hpp"
#include "services/libring/libring_logger.hpp"
#include "services/libring/log_ad_show_libring_command.hpp"

namespace vora {
namespace {

// Feeds fixed inputs to the client's text functions and compares the exact strings that come out,
// then drives LibringLogger over an in-memory store. Event texts are built by chaining setters on
// a LibringEvent; the body builders take such texts and place them in the upload as they are. The
// answer tests run the other way, from what the server returned to an access code or a job status.
// The logger tests follow a batch from LogText through BeginBatch to FinishBatch and read the
// result back from the same store.
TEST(LibringEventTest, PlainValuesKeepTheShapeByteForByte) {
    LibringEvent event("2027-01-03 18:53:48.123+00:00", "install", "game", "DE");
    event.InstallSource("other");
    EXPECT_EQ(event.ToString(),
              R"({"dateTime":"2027-01-03 18:53:48.123+00:00","eventType":"install","app":"game",)"
              R"("country":"DE","campaign":"other"})");
    // Fields come out in the order of the calls, after the four that the constructor sets. The
    // amount is written as a quoted string, so 1.5 becomes "1.5" and not a JSON number.
    LibringEvent paid("t", "purchase", "game", "DE");
    paid.AmountUnits("EUR").Amount(1.5).Parameter("k", "v");
    EXPECT_EQ(paid.ToString(), R"({"dateTime":"t","eventType":"purchase","app":"game","country":"DE",)"
                               R"("amountUnits":"EUR","amount":"1.5","k":"v"})");
}

TEST(LibringEventTest, ValuesThatWouldBreakTheObjectAreEscaped) {
    // Each value breaks naive string joining in its own way. The second would close its string and
    // add another eventType; the one with the zero byte needs the explicit length 8, because a
    // plain literal would end at "nul".
    const std::string nasty[] = {"D\"E",
                                 "x\",\"eventType\":\"fake",
                                 "back\\slash",
                                 "line\nfeed",
                                 std::string("nul\0byte", 8),
                                 "bad\xff\xfe utf8",
                                 "\x7f",
                                 "ünï©ødé"};
    for (const std::string& value : nasty) {
        SCOPED_TRACE(value);
        LibringEvent event("t", "ad_impression", "game", value);
        // The value serves as key and as value here, so the escaping of parameter names is covered
        // too.
        event.Parameter(value, value);
        const Json parsed = Json::parse(event.ToString());
        ASSERT_TRUE(parsed.is_object());
        EXPECT_EQ(parsed.at("eventType"), "ad_impression");
        // Four constructor fields and one parameter make five; a value that escaped its string
        // would change this count or the eventType checked above.
        EXPECT_EQ(parsed.size(), 5u);
        if (value.find('\xff') == std::string::npos) {
            EXPECT_EQ(parsed.at("country"), value);
        } else {
            // Neither 0xFF nor 0xFE can occur in UTF-8, so each becomes its own U+FFFD, whose
            // bytes are EF BF BD. The text around them survives.
            EXPECT_EQ(parsed.at("country"), "bad\xEF\xBF\xBD\xEF\xBF\xBD utf8");
        }
    }
}

TEST(LibringEventTest, TimesAreUtcWithTheDevicesOffsetApart) {
    EXPECT_EQ(
        LibringDateTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(1'798'800'000'123))),
        "2027-01-01 10:40:00.123+00:00");
    // The offset is given in minutes: 330 is 5 * 60 + 30 and gives "+5:30", while whole hours such
    // as -300 leave the minutes out.
    EXPECT_EQ(LibringTimeZone(60), "UTC+1");
    EXPECT_EQ(LibringTimeZone(-300), "UTC-5");
    EXPECT_EQ(LibringTimeZone(0), "UTC+0");
    EXPECT_EQ(LibringTimeZone(330), "UTC+5:30");
}

TEST(LibringEventTest, TheUploadBodyCarriesTheEventsAsObjectsAndItsLoggedFormHidesTheCode) {
    const std::vector<std::string> data = {R"({"a":"1"})", R"({"b":"2"})"};
    // The event texts are already JSON and go in unquoted; only the access code is escaped.
    EXPECT_EQ(LibringMessage("se\"cret", data),
              R"({"response":"basic","accessCode":"se\"cret","data":[{"a":"1"},{"b":"2"}]})");
    EXPECT_EQ(LibringLoggedMessage(data),
              R"({"response":"basic","accessCode":"***","data":[{"a":"1"},{"b":"2"}]})");
    EXPECT_EQ(LibringMaskSecret("you sent code-1, code-1!", "code-1"), "you sent ***, ***!");
    // An empty secret must leave the text alone, since an empty search string matches at each
    // position.
    EXPECT_EQ(LibringMaskSecret("nothing", ""), "nothing");
    const std::vector<std::string> many(1000, R"({"eventType":"ad_impression"})");
    const std::string logged = LibringLoggedMessage(many);
    // The events alone are 1000 * 29 characters. The logged form is cut, and the 64 leaves room
    // for the note with the event count.
    EXPECT_LT(logged.size(), kLibringLogLimit + 64);
    EXPECT_NE(logged.find("(1000 events)"), std::string::npos);
}

TEST(LibringEventTest, AuthenticationAnswersGiveACodeOnlyWhenTheyHoldOne) {
    EXPECT_EQ(LibringAuthResponse(R"({"accessCode":"abc"})"), "abc");
    // Text that is not JSON, a wrong type and a missing key end alike in an empty string, so the
    // caller has one failure to check for.
    for (const char* body :
         {"", "abc", "[]", R"({"accessCode":1})", R"({"code":"abc"})", R"({"accessCode":null})"})
        EXPECT_EQ(LibringAuthResponse(body), "") << body;
    // This answer is well formed; it is the length of the code that gets it refused.
    EXPECT_EQ(LibringAuthResponse(R"({"accessCode":")" + std::string(5000, 'x') + "\"}"), "");
}

TEST(LibringEventTest, UploadAnswersAreClassified) {
    struct Case {
        WebOutcome outcome;
        long status;
        LibringJobStatus expected;
    };
    // Only 201 counts as success, so 200 and 204 are server errors although the transfer worked.
    // 408, 429 and the 5xx answers are grouped with a lost connection, which keeps the batch for a
    // retry.
    const Case cases[] = {
        {WebOutcome::Success, 201, LibringJobStatus::Success},
        {WebOutcome::Success, 200, LibringJobStatus::ServerError},
        {WebOutcome::Success, 204, LibringJobStatus::ServerError},
        {WebOutcome::HttpError, 400, LibringJobStatus::ServerError},
        {WebOutcome::HttpError, 413, LibringJobStatus::ServerError},
        {WebOutcome::HttpError, 422, LibringJobStatus::ServerError},
        {WebOutcome::HttpError, 401, LibringJobStatus::Unauthorized},
        {WebOutcome::HttpError, 403, LibringJobStatus::Unauthorized},
        {WebOutcome::HttpError, 408, LibringJobStatus::NetworkError},
        {WebOutcome::HttpError, 429, LibringJobStatus::NetworkError},
        {WebOutcome::HttpError, 500, LibringJobStatus::NetworkError},
        {WebOutcome::HttpError, 503, LibringJobStatus::NetworkError},
        {WebOutcome::NetworkError, 0, LibringJobStatus::NetworkError},
        {WebOutcome::Cancelled, 0, LibringJobStatus::NetworkError},
    };
    for (const Case& c : cases) {
        WebResponse response;
        response.outcome = c.outcome;
        response.status = c.status;
        EXPECT_EQ(ClassifyUploadAnswer(response), c.expected) << c.status;
    }
}

TEST(LibringEventTest, PlacementsMapToTheirAdTypes) {
    EXPECT_EQ(LibringAdType(AdPlacement::Level), "Interstitial");
    EXPECT_EQ(LibringAdType(AdPlacement::Focus), "Interstitial");
    EXPECT_EQ(LibringAdType(AdPlacement::Banner), "Banner");
    for (AdPlacement p : {AdPlacement::Currency, AdPlacement::DoubleSpin, AdPlacement::DoubleGift,
                          AdPlacement::LevelPack, AdPlacement::LevelSpin})
        EXPECT_EQ(LibringAdType(p), "Rewarded");
    // A number outside the enum falls back to the interstitial type.
    EXPECT_EQ(LibringAdType(static_cast<AdPlacement>(42)), "Interstitial");
}

// On a running engine, so that saves wait as in the game.
class LibringLoggerTest : public testing::RuntimeTest {};

TEST_F(LibringLoggerTest, TheSavedQueueKeepsTheNewestTenThousandWithOneLogLine) {
    PreferencesStore store = PreferencesStore::InMemory();
    ScopedLogCapture log;
    {
        LibringLogger logger(store);
        // The comma operator logs "first" before the batch begins, so the batch holds exactly that
        // one event.
        const auto batch = (logger.LogText("first"), logger.BeginBatch());
        // With "first" this logs kMaxEvents + 5 events, so the oldest five go: "first" and 1 to 4.
        // That leaves "5" at the front.
        for (size_t i = 1; i < LibringLogger::kMaxEvents + 5; ++i) logger.LogText(std::to_string(i));
        EXPECT_EQ(logger.Count(), LibringLogger::kMaxEvents);
        EXPECT_EQ(logger.save.data.front(), "5");
        EXPECT_EQ(logger.InFlight(), 0u) << "the batch in flight was among the dropped";
        // The batch has no events left in the queue, so finishing it must not take newer ones from
        // the front in their place.
        logger.FinishBatch();
        EXPECT_EQ(logger.Count(), LibringLogger::kMaxEvents) << "nothing newer is removed with the batch";
    }
    EXPECT_EQ(log.Count("[Libring] The saved queue holds 10000 events"), 1);
    // The first logger is gone by now, so this one sees only what reached the store.
    LibringLogger reopened(store);
    EXPECT_EQ(reopened.Count(), LibringLogger::kMaxEvents);
    EXPECT_EQ(reopened.save.data.back(), std::to_string(LibringLogger::kMaxEvents + 4));
}

TEST_F(LibringLoggerTest, AnAnsweredBatchLeavesTheStoreAtOnce) {
    PreferencesStore store = PreferencesStore::InMemory();
    LibringLogger logger(store);
    logger.LogText("a");
    logger.LogText("b");
    logger.BeginBatch();
    logger.LogText("c");
    ASSERT_TRUE(logger.FinishBatch());
    // No frame has run since FinishBatch, so a removal that waited for a deferred save would still
    // show "a" and "b" here. "c" was logged after BeginBatch and stays.
    const Json saved = Json::parse(store.GetString(LibringLogger::kSaveKey));
    EXPECT_EQ(saved.at("data"), Json::array({"c"}));
}

}  // namespace
}  // namespace vora
