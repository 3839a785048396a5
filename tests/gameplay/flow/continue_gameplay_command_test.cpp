/*
 * Checks where a continue leads after a win: to the next level of the pack, to the reward, through
 * the pack-completed feedback into the next pack, or just to the packs tab. Tests win levels
 * through the model and the facade, dispatch the continue signal and step the manual clock. They
 * then compare the hook calls recorded in events and the facade's current level with what is
 * expected.
 */
#include "gameplay/flow/continue_gameplay_command.hpp"

#include <gtest/gtest.h>

#include "engine/scene/input_system.hpp"
#include "gameplay/flow/gameplay_flow_fixture.hpp"
#include "ui/utils/vora_input.hpp"

namespace vora {
namespace {

using Level = Tuple<int, int>;

// Packs: 0 = two levels, 1 = one level (the last of the game).
class ContinueGameplayTest : public testing::GameplayFlowTest {
protected:
    // One plain object is enough of a scene for a load to finish.
    ContinueGameplayTest() {
        engine.Scenes().RegisterScene("Gameplay", [](SceneManager& scenes) { scenes.CreateObject("Level"); });
    }
    // The load is forced so that a level which is already current is accepted too, and it is
    // finished first so that the win falls on a scene that is ready.
    void Win(Level level) {
        model().LoadLevel(level, true);
        FinishLoads();
        VoraApi::GameplayWon(1, 1);
    }
    void Continue() { Get<ContinueGameplaySignal>().Dispatch(); }
    /// Game time moves in tenths of a second (a frame's delta is capped).
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    InputSystem input{engine};
};

TEST_F(ContinueGameplayTest, GoesToTheNextLevelOfThePack) {
    Win(Level(0, 0));
    Continue();
    EXPECT_EQ(VoraApi::currentLevel, Level(0, 1));
    EXPECT_TRUE(events.empty());
}

TEST_F(ContinueGameplayTest, PackEndRunsTheRewardThenTheCompletedSequence) {
    Win(Level(0, 0));
    Win(Level(0, 1));
    Continue();
    EXPECT_EQ(events, (std::vector<std::string>{"tab:packs"}));
    EXPECT_FALSE(VoraInput::Enabled());
    EXPECT_TRUE(ContinueGameplayCommand::WasAnimating());
    // At 0.4 s the tab event still stands alone, and by 0.6 s the reward has been announced and
    // input is back, so the delay lies between the two.
    Wait(0.4);
    EXPECT_EQ(events.size(), 1u);
    Wait(0.2);
    EXPECT_TRUE(VoraInput::Enabled());
    EXPECT_EQ(events, (std::vector<std::string>{"tab:packs", "reward:0"}));
    // A command that waits on the clock must let go of itself once its step is done, or it would
    // stay retained here.
    EXPECT_EQ(commands.RetainedCount(), 0u);

    // The reward window claims the reward and continues again.
    packsModel->SetRewardClaimed(0);
    Continue();
    EXPECT_FALSE(VoraInput::Enabled());
    Wait(0.6);
    EXPECT_EQ(events.size(), 2u) << "the completed feedback waits 0.7 s";
    // That makes 0.8 s, past the 0.7 s wait. The level is still the last of pack 0, because the
    // next pack loads after the feedback.
    Wait(0.2);
    EXPECT_EQ(events.back(), "pack-completed");
    EXPECT_EQ(VoraApi::currentLevel, Level(0, 1));
    Wait(0.5);
    EXPECT_TRUE(VoraInput::Enabled());
    EXPECT_FALSE(ContinueGameplayCommand::WasAnimating());
    EXPECT_EQ(VoraApi::currentLevel, Level(1, 0)) << "across the pack end";
    EXPECT_EQ(commands.RetainedCount(), 0u);
}

// Level (1, 0) is the whole of the last pack, so with the reward claimed there is nothing to load
// and the current level stays.
TEST_F(ContinueGameplayTest, AfterTheLastLevelOfTheGameOnlyThePacksTabShows) {
    Win(Level(1, 0));
    packsModel->SetRewardClaimed(1);
    Continue();
    EXPECT_EQ(events, (std::vector<std::string>{"tab:packs"}));
    EXPECT_EQ(VoraApi::currentLevel, Level(1, 0));
}

TEST_F(ContinueGameplayTest, ALockedNextPackIsShownLocked) {
    struct LockAll : IPackUnlockPolicy {
        bool UnlocksWithProgression(int) const override { return false; }
    } lockAll;
    packsModel->unlockPolicy = &lockAll;
    Win(Level(0, 0));
    Win(Level(0, 1));
    // A claimed reward takes the flow past the reward step to the question of whether pack 1 is
    // open.
    packsModel->SetRewardClaimed(0);
    Continue();
    EXPECT_EQ(events, (std::vector<std::string>{"locked:1", "tab:packs"}));
    // lockAll dies with this test body while packsModel lives on in the fixture, so the pointer
    // goes back to the fixture's own policy.
    packsModel->unlockPolicy = &policy;
}

}  // namespace
}  // namespace vora
