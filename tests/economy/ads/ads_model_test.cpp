// The placement rules of AdsModel over a provider the test controls and a clock it moves.
#include "economy/ads/ads_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ads/ads_commands.hpp"

namespace vora {
namespace {

// The provider side of the model under test: a test sets the answers through plain fields before
// it asks, and raises the events itself. No ad ever ends on its own here, so one that started
// stays open until the test dispatches its completion.
class FakeProvider final : public IAdsProviderService {
public:
    Event<AdResultData>& OnAdComplete() override { return complete; }
    Event<>& BannerShown() override { return bannerShownEvent; }
    void Init() override {}
    bool IsAdReady(AdPlacement) override { return ready; }
    bool TryShowAd(AdPlacement placement) override {
        // Recorded before the answer is given, so a request the provider refuses is in the list
        // too. An empty list therefore shows that the model stopped the request before it got
        // here.
        shown.push_back(placement);
        if (placement == AdPlacement::Banner && starts) banner = true;
        return starts;
    }
    bool IsBannerShown() override { return banner; }
    void HideBanner() override { banner = false; }
    std::string ProviderID() override { return "fake"; }

    Event<AdResultData> complete;
    Event<> bannerShownEvent;
    bool ready = true;
    bool starts = true;
    bool banner = false;
    std::vector<AdPlacement> shown;
};

// The model is wired with the addresses of its neighbours in this struct, so a fixture has to stay
// where it was built. The listeners are declared last and destroyed first, while the signals and
// the vectors they write to still exist.
struct AdsFixture {
    explicit AdsFixture(bool adsRemoved = true, bool secondRun = false) {
        config.timeBeforeFirstAd = 60;
        config.timeBetweenAds = 30;
        config.levelsBeforeFirstAd = 3;
        config.levelsBetweenAds = 2;
        config.timeBeforeBanner = 20;
        config.levelBeforeBanner = 1;
        config.enabledPlacements = {AdPlacement::Level, AdPlacement::Focus, AdPlacement::DoubleSpin,
                                    AdPlacement::DoubleGift, AdPlacement::Banner};
        // Has to come before Init: the first start writes 0 to this same key, and from then on the
        // store no longer tells a new install from an old one.
        if (secondRun) store.SetInt(AdsModel::kIsNewKey, 0);
        model.adsConfig = &config;
        model.provider = &provider;
        // A null pointer stands for a build that shows ads. With the pointer set, interstitials
        // and banners are expected to be refused.
        model.noAdsModel = adsRemoved ? &noAds : nullptr;
        model.store = &store;
        model.adShown = &shownSignal;
        model.adComplete = &completeSignal;
        model.adsRemoved = &removedSignal;
        model.gameplayLoaded = &loaded;
        // The model reads the fixture's field on each call, so assigning a new value moves time at
        // once and nothing has to sleep.
        model.SetTimeSource([this] { return now; });
        model.Init();
        listeners += shownSignal.AddListener([this](const AdShowData& data) { shownData.push_back(data); });
        listeners +=
            completeSignal.AddListener([this](const AdResultData& data) { completeData.push_back(data); });
    }
    // The level number keeps counting across calls, so each load is a new level: LoadLevels(2) and
    // then LoadLevels(1) load 0, 1 and 2. Repeating a number would not advance the model's
    // counters.
    void LoadLevels(int count) {
        for (int i = 0; i < count; ++i) loaded.Dispatch(Tuple<int, int>(0, nextLevel++));
    }
    void Complete(AdPlacement placement) {
        provider.complete.Dispatch(AdResultData(placement, AdResult::Finished, "fake"));
    }

    AdsConfig config;
    FakeProvider provider;
    NoAdsModel noAds;
    PreferencesStore store = PreferencesStore::InMemory();
    AdShownSignal shownSignal;
    AdCompleteSignal completeSignal;
    AdsRemovedSignal removedSignal;
    GameplayLoadedSignal loaded;
    AdsModel model;
    double now = 0.0;
    int nextLevel = 0;
    std::vector<AdShowData> shownData;
    std::vector<AdResultData> completeData;
    ConnectionGroup listeners;
};

TEST(AdPlacementTypes, EachPlacementHasItsKindAndUnknownValuesAreInterstitials) {
    struct Row {
        AdPlacement placement;
        AdType type;
    };
    // The last row casts a bare number to the enumeration to reach the fallback for values without
    // a kind of their own.
    for (const Row& row : std::vector<Row>{{AdPlacement::Level, AdType::Interstitial},
                                           {AdPlacement::Currency, AdType::Rewarded},
                                           {AdPlacement::Focus, AdType::Interstitial},
                                           {AdPlacement::DoubleSpin, AdType::Rewarded},
                                           {AdPlacement::DoubleGift, AdType::Rewarded},
                                           {AdPlacement::LevelPack, AdType::Rewarded},
                                           {AdPlacement::LevelSpin, AdType::Rewarded},
                                           {AdPlacement::Banner, AdType::Banner},
                                           {static_cast<AdPlacement>(42), AdType::Interstitial}})
        EXPECT_EQ(AdPlacementExtensions::Type(row.placement), row.type) << AdPlacementName(row.placement);
}

TEST(AdsModel, WithAdsRemovedOnlyEnabledRewardedPlacementsShowWhateverTheCounters) {
    AdsFixture f;
    // Ten levels and 1000 s are past all the gaps the fixture configures, so the refusals below
    // cannot come from a counter.
    f.LoadLevels(10);
    f.now = 1000;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Level));
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Focus));
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Banner));
    EXPECT_TRUE(f.model.CanShow(AdPlacement::DoubleSpin));
    EXPECT_FALSE(f.model.CanShow(AdPlacement::LevelPack)) << "not in enabledPlacements";
    EXPECT_FALSE(f.model.TryShowAd(AdPlacement::LevelPack));
    EXPECT_TRUE(f.provider.shown.empty());
}

TEST(AdsModel, ARewardedRequestReportsItsStartAndThenTheProvidersEnd) {
    AdsFixture f;
    // No level has been loaded and the clock stands at 0, so this also shows that a rewarded ad
    // waits for none of the interstitial gaps.
    ASSERT_TRUE(f.model.TryShowAd(AdPlacement::DoubleGift));
    ASSERT_EQ(f.shownData.size(), 1u);
    EXPECT_EQ(f.shownData[0].placement, AdPlacement::DoubleGift);
    EXPECT_EQ(f.shownData[0].provider, "fake");
    EXPECT_TRUE(f.model.Safeguard().isShowing);
    f.Complete(AdPlacement::DoubleGift);
    ASSERT_EQ(f.completeData.size(), 1u);
    EXPECT_EQ(f.completeData[0].result, AdResult::Finished);
    EXPECT_FALSE(f.model.Safeguard().isShowing);
}

TEST(AdsModel, AProviderThatIsNotReadyOrRefusesShowsNothing) {
    AdsFixture f;
    f.provider.ready = false;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::DoubleSpin));
    // The second argument leaves the provider's readiness out of the answer, so the placement
    // passes on the model's own rules alone.
    EXPECT_TRUE(f.model.CanShow(AdPlacement::DoubleSpin, true)) << "ignoreFill";
    f.provider.ready = true;
    // Readiness is only a forecast. The provider may still decline at the start, and then no shown
    // signal may go out.
    f.provider.starts = false;
    EXPECT_FALSE(f.model.TryShowAd(AdPlacement::DoubleSpin));
    EXPECT_TRUE(f.shownData.empty());
}

// The interstitial gaps, with ads not removed (a build that shows them).
TEST(AdsModel, InterstitialsWaitForTheFirstAdGapsThenTheBetweenAdsGaps) {
    AdsFixture f(false);
    EXPECT_EQ(f.model.LevelsBeforeAd(), 3);
    f.LoadLevels(2);
    f.now = 100;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Level)) << "2 of 3 levels";
    f.LoadLevels(1);
    // The clock is set back from 100 to 59 so that only the time is short now that the third level
    // is in. This works because CanShow compares the time at the moment it is asked.
    f.now = 59;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Level)) << "59 of 60 s";
    f.now = 60;
    ASSERT_TRUE(f.model.TryShowAd(AdPlacement::Level));
    EXPECT_EQ(f.model.NumLevelsSinceLastAd(), 0);
    EXPECT_EQ(f.model.LevelsBeforeAd(), 2) << "the between-ads limits from the first interstitial on";
    EXPECT_DOUBLE_EQ(f.model.TimeBeforeAd(), 30);
    f.Complete(AdPlacement::Level);
    f.LoadLevels(2);
    // The ad started and ended at 60, so 89 gives 29 s and 90 gives the full 30. Focus is asked
    // although a Level ad was shown: interstitials share their gaps.
    f.now = 89;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Focus)) << "29 of 30 s since the last";
    f.now = 90;
    EXPECT_TRUE(f.model.CanShow(AdPlacement::Focus));
}

TEST(AdsModel, TheSafeguardWaitsTenSecondsAfterAnAdAndGivesUpOnAStuckOneAfter300) {
    AdsFixture f(false);
    // With all gaps at zero only the safeguard can still refuse. The store already marks the
    // install as not new when Init runs again, which changes nothing here, as both sets of gaps
    // are zero.
    f.config.timeBetweenAds = 0;
    f.config.timeBeforeFirstAd = 0;
    f.config.levelsBeforeFirstAd = 0;
    f.config.levelsBetweenAds = 0;
    f.model.Init();
    f.now = 50;
    ASSERT_TRUE(f.model.TryShowAd(AdPlacement::Level));
    // The ad started at 50, so 349 is 299 s later and still blocked, while 350 reaches the limit
    // of 300.
    f.now = 349;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Level)) << "still showing";
    f.now = 350;
    EXPECT_TRUE(f.model.CanShow(AdPlacement::Level)) << "stuck for 300 s";
    // The late end arrives at 350 and starts the ten seconds from there, not from the start at 50:
    // 359 is 9 s after it, 360 is 10.
    f.Complete(AdPlacement::Level);
    f.now = 359;
    EXPECT_FALSE(f.model.CanShow(AdPlacement::Level));
    f.now = 360;
    EXPECT_TRUE(f.model.CanShow(AdPlacement::Level));
}

TEST(AdsModel, TheSameLevelLoadedAgainDoesNotAdvanceTheCounters) {
    AdsFixture f;
    f.loaded.Dispatch(Tuple<int, int>(1, 4));
    f.loaded.Dispatch(Tuple<int, int>(1, 4));
    EXPECT_EQ(f.model.NumLevelsSinceLastAd(), 1);
    EXPECT_EQ(f.model.NumTotalLevels(), 1);
    f.loaded.Dispatch(Tuple<int, int>(1, 5));
    EXPECT_EQ(f.model.NumTotalLevels(), 2);
}

TEST(AdsModel, TheFirstRunStoresThatTheInstallIsNoLongerNewAndLaterRunsUseTheBetweenAdsGaps) {
    AdsFixture first(false);
    // The fallback of -1 tells a missing key from a stored 0. The flag is already cleared here,
    // yet the first run keeps its own gap of 3 levels: the stored value counts from the next start
    // on.
    EXPECT_EQ(first.store.GetInt(AdsModel::kIsNewKey, -1), 0);
    EXPECT_EQ(first.model.LevelsBeforeAd(), 3);
    AdsFixture second(false, true);
    EXPECT_EQ(second.model.LevelsBeforeAd(), 2);
    EXPECT_DOUBLE_EQ(second.model.TimeBeforeAd(), 30);
}

TEST(AdsModel, TheBannerWaitsForItsStartAndHidesWhenAdsAreRemoved) {
    AdsFixture f(false);
    f.now = 19;
    // One level meets the banner's level limit, which leaves the time as the only reason to wait.
    f.LoadLevels(1);
    f.model.HandleBanner();
    EXPECT_FALSE(f.model.IsBannerShown()) << "19 of 20 s";
    f.now = 20;
    f.model.HandleBanner();
    EXPECT_TRUE(f.model.IsBannerShown());
    f.model.noAdsModel = &f.noAds;
    f.model.HandleBanner();
    EXPECT_FALSE(f.model.IsBannerShown());
    // Set on the fake directly, so that the signal alone has to hide the banner, without a call to
    // HandleBanner.
    f.provider.banner = true;
    f.removedSignal.Dispatch();
    EXPECT_FALSE(f.model.IsBannerShown());
}

TEST(AdsModel, ABannerTheProviderShowsIsReportedAsShownAndFinishedAtOnce) {
    AdsFixture f;
    f.provider.bannerShownEvent.Dispatch();
    ASSERT_EQ(f.shownData.size(), 1u);
    EXPECT_EQ(f.shownData[0].placement, AdPlacement::Banner);
    ASSERT_EQ(f.completeData.size(), 1u);
    EXPECT_EQ(f.completeData[0].placement, AdPlacement::Banner);
    EXPECT_EQ(f.completeData[0].result, AdResult::Finished);
}

TEST(AdsConfig, RefusesPlacementsOutsideTheEnumerationAndNegativeGaps) {
    AdsConfig config;
    EXPECT_EQ(config.CheckValues(), "");
    config.enabledPlacements = {static_cast<AdPlacement>(9)};
    EXPECT_NE(config.CheckValues().find("no placement"), std::string::npos);
    // Emptied first, so that the next refusal can only come from the negative gap.
    config.enabledPlacements = {};
    config.timeBetweenAds = -1;
    EXPECT_NE(config.CheckValues(), "");
}

}  // namespace
}  // namespace vora
