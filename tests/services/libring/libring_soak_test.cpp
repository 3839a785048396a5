// 1,000 ad impressions over a peer that fails one upload in three, with the game restarted five
// times on the way (in process, over the same preferences store, at moments that fall while uploads
// are in flight): every impression is accepted by the peer at least once, and one is accepted twice
// only when it was still in the saved queue as the game went down (sent, accepted, and stopped before
// the removal was written).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/libring/libring_fixture.hpp"

namespace vora {
namespace {

using testing::FaultAnswer;
using testing::RecordedRequest;

class LibringSoakTest : public testing::LibringFixture {};

TEST_F(LibringSoakTest, EveryImpressionArrivesAndDuplicatesComeOnlyFromARestart) {
    constexpr int kImpressions = 1000;
    constexpr int kRuns = 6;  // five restarts
    std::map<int, int> accepted;
    std::mutex acceptedMutex;
    peer.Respond(kEvent, [&](const RecordedRequest& request, int index) {
        if (index % 3 == 2) return FaultAnswer::Ok("", 500);
        const Json body = Json::parse(request.body);
        std::lock_guard lock(acceptedMutex);
        for (const Json& event : body.at("data"))
            if (event.contains("n")) ++accepted[std::stoi(event.at("n").get<std::string>())];
        return FaultAnswer::Ok("", 201);
    });
    std::set<int> queuedAtRestart;
    int next = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        Make();
        Start();
        const int last = run == kRuns - 1 ? kImpressions : (run + 1) * kImpressions / kRuns;
        // Impressions a few a frame; the run ends at an upload in flight, or when all went.
        int frames = 0;
        RunUntil(
            [&] {
                for (int k = 0; k < 3 && next < last; ++k, ++next) {
                    LibringEvent event = service->CreateEvent("ad_impression");
                    event.AdType("Rewarded").Parameter("n", std::to_string(next));
                    logger->LogEvent(event);
                }
                ++frames;
                if (run == kRuns - 1) return next == last && logger->Count() == 0 && !service->IsUploading();
                return next == last && service->IsUploading() && frames % 7 == 0;
            },
            600);
        for (const std::string& text : logger->save.data)
            queuedAtRestart.insert(std::stoi(Json::parse(text).at("n").get<std::string>()));
    }
    EXPECT_EQ(logger->Count(), 0u);
    std::lock_guard lock(acceptedMutex);
    int duplicates = 0;
    for (int n = 0; n < kImpressions; ++n) {
        ASSERT_GE(accepted[n], 1) << "impression " << n << " never arrived";
        if (accepted[n] > 1) {
            ++duplicates;
            EXPECT_TRUE(queuedAtRestart.count(n))
                << "impression " << n << " was accepted twice without a restart";
        }
    }
    EXPECT_GE(peer.Count(kEvent), kRuns);
    RecordProperty("duplicates", duplicates);
}

}  // namespace
}  // namespace vora
