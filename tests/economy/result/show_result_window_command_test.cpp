/*
 * Dispatches wins through the fixture's signal, moves time forward by hand and looks at which
 * result windows are open. A win opens its window only after the delay held in VoraApi, and the
 * window takes its pack, level and stars from the win data. The count of retained commands shows
 * what is still waiting at that moment.
 */
#include "economy/result/show_result_window_command.hpp"

#include <gtest/gtest.h>

#include "gameplay/flow/vora_api.hpp"

#include "engine/scene/ui_text.hpp"
#include "result_fixture.hpp"

namespace vora::testing {
namespace {

using ShowResultWindowCommandTest = ResultTest;

TEST_F(ShowResultWindowCommandTest, OpensAfterTheWinsDelayWithItsLevelAndStars) {
    won->Dispatch(GameplayWinData{1, 4, 2, 3});
    Advance(0.7);
    EXPECT_EQ(Top(), nullptr) << "still within the 0.75 s delay";
    Advance(0.1);
    ResultWindow* window = Top();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->stars, 2);
    EXPECT_EQ(window->totalStars, 3);
    // Pack and level indices count from zero and the label from one, so (1, 4) reads 2-5.
    EXPECT_EQ(window->levelName->text, "2-5");
    EXPECT_EQ(window->WinData().packID(), 1);
    EXPECT_EQ(window->WinData().levelID(), 4);
    EXPECT_EQ(context->commandBinder().RetainedCount(), 1u) << "only the reward payment waits now";
}

TEST_F(ShowResultWindowCommandTest, TheDelayIsTheFacadesResultDelay) {
    // The delay is static and shared between tests, so it is put back at the end.
    const float before = VoraApi::resultDelay;
    VoraApi::resultDelay = 2.0f;
    won->Dispatch(GameplayWinData{0, 0, 3, 3});
    Advance(1.9);
    EXPECT_EQ(Top(), nullptr);
    Advance(0.2);
    EXPECT_NE(Top(), nullptr);
    VoraApi::resultDelay = before;
}

TEST_F(ShowResultWindowCommandTest, AResultWindowShownDuringTheWaitIsTheOnlyOne) {
    won->Dispatch(GameplayWinData{0, 0, 1, 3});
    Advance(0.2);
    won->Dispatch(GameplayWinData{0, 0, 1, 3});
    Advance(1.5);  // the first opens; the second command saw it while it waited
    EXPECT_EQ(OpenResultWindows(), 1);
    EXPECT_EQ(context->commandBinder().RetainedCount(), 1u) << "the payment of the one window";
}

}  // namespace
}  // namespace vora::testing
