#include "economy/result/try_claim_level_reward_command.hpp"

#include <gtest/gtest.h>

#include "economy/result/result_currency.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "engine/scene/ui_text.hpp"
#include "result_fixture.hpp"

namespace vora::testing {
namespace {

class TryClaimLevelRewardCommandTest : public ResultTest {
protected:
    /// Wins level (0, 1), waits for the counters to hear of the payment and closes the window
    /// again; returns the label ("" when hidden) and the currency paid.
    std::pair<std::string, int> Win(int stars) {
        const int before = models.economy->CurrencyAmount();
        std::vector<int> told;
        Connection counter =
            models.economy->OnCurrencyRefresh.AddListener([&](int change) { told.push_back(change); });
        ResultWindow* window = WinAndOpen(0, 1, stars);
        EXPECT_NE(window, nullptr);
        if (!window) return {"?", 0};
        const SceneObject& label = window->resultCurrency->Object();
        const std::string shown = label.ActiveSelf() ? window->resultCurrency->amountText->text : "";
        const int paid = models.economy->CurrencyAmount() - before;
        // Stored with the claim as the window shows; the counter counts up a second later.
        EXPECT_EQ(StoredClaim(), models.levelPacks->GetLevelRewardClaimed(0, 1));
        Advance(0.9);
        EXPECT_TRUE(told.empty()) << "the counters hear of it only a second after the window shows";
        Advance(0.2);
        EXPECT_EQ(told, paid > 0 ? std::vector<int>{paid} : std::vector<int>{});
        windowModel->Hide(window);
        Step(0.01);
        EXPECT_EQ(models.economy->CurrencyAmount() - before, paid);
        return {shown, paid};
    }
    /// The stars paid out of level (0, 1) as the stored save says (0 before the level is saved).
    int StoredClaim() const {
        const Json save = Json::parse(models.store.GetString(LevelPacksModel::kSaveKey, "{}"));
        const Json::json_pointer claim("/packs/0/levels/1/rewardStarsClaimed");
        return save.contains(claim) ? save[claim].get<int>() : 0;
    }
};

TEST_F(TryClaimLevelRewardCommandTest, PaysOnlyForStarsNotPaidBefore) {
    ASSERT_EQ(context->injectionBinder().Get<IStarRewardRate>().StarRewardAmount(), 10);
    struct Case {
        int stars;
        std::string label;
        int paid;
        int claimed;
    };
    const Case cases[] = {
        {2, "+20", 20, 2},  // first win: both stars are new
        {3, "+10", 10, 3},  // a better win pays the one new star
        {3, "", 0, 3},      // a repeat pays nothing and shows no label
        {1, "", 0, 3},      // a worse win neither pays nor lowers the claim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("win with " + std::to_string(c.stars) + " stars");
        const auto [label, paid] = Win(c.stars);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(models.levelPacks->GetLevelRewardClaimed(0, 1), c.claimed);
    }
    EXPECT_EQ(models.economy->CurrencyAmount(), 30);
}

TEST_F(TryClaimLevelRewardCommandTest, TheSaveRecordsThePaidStarsWithTheCoins) {
    ASSERT_NE(WinAndOpen(0, 1, 2), nullptr);
    // No frame later: the claim and the coins are in the store together.
    EXPECT_EQ(StoredClaim(), 2);
    EXPECT_EQ(models.store.GetInt(EconomyModel::kCurrencyKey), 20);
}

TEST_F(TryClaimLevelRewardCommandTest, OtherWindowsPayNothing) {
    context->injectionBinder().Get<WindowShownSignal>().Dispatch(nullptr);
    StepFrames(5, 0.5);
    EXPECT_EQ(models.economy->CurrencyAmount(), 0);
    EXPECT_EQ(context->commandBinder().RetainedCount(), 0u);
}

}  // namespace
}  // namespace vora::testing
