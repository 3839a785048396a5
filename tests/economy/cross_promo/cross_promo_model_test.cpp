/*
 * Checks how a promoted game is chosen and when it may be shown, from the bare weighted pick
 * through the two ways of drawing up to the whole model. Picture requests are parked in a list and
 * answered by hand, so a test decides their order, delay and failure. The usual path is to apply a
 * configuration, answer the pictures it asked for, and then ask the model what it can show. A
 * second model over the same store plays the part of a later launch.
 */
#include "economy/cross_promo/cross_promo_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

// --- the weighted pick ---------------------------------------------------------------------------

TEST(CrossPromoPickTest, TheUnitFallsOnTheEntriesWithAWeightAboveZeroLaidEndToEnd) {
    // NaN is neither above zero nor at or below it, so a filter written as "skip if weight <= 0"
    // would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> weights;
        double unit;
        std::optional<size_t> picked;
    };
    // The unit is scaled by the sum of the usable weights. With 1 and 3 the sum is 4: 0.24 lands
    // at 0.96, inside the first entry, and 0.25 lands at exactly 1, which already belongs to the
    // second. The index returned counts the skipped entries as well. In the last row the unit
    // would round to 1 in single precision and fall past the end.
    const Case cases[] = {
        {{}, 0.5, std::nullopt},
        {{0.0f, -1.0f}, 0.0, std::nullopt},
        {{nan}, 0.5, std::nullopt},
        {{2.0f}, 0.0, 0},
        {{2.0f}, 0.999, 0},
        {{1.0f, 3.0f}, 0.24, 0},
        {{1.0f, 3.0f}, 0.25, 1},
        {{1.0f, 3.0f}, 0.999999, 1},
        // Entries that cannot be drawn take no room, wherever they stand.
        {{0.0f, 2.0f, -5.0f, 2.0f}, 0.0, 1},
        {{0.0f, 2.0f, -5.0f, 2.0f}, 0.49, 1},
        {{0.0f, 2.0f, -5.0f, 2.0f}, 0.5, 3},
        {{0.0f, 2.0f, nan, 2.0f, 0.0f}, 0.9999999999, 3},
    };
    for (const Case& c : cases) {
        std::string weights;
        for (float w : c.weights) weights += std::to_string(w) + " ";
        EXPECT_EQ(PickWeighted(c.weights, c.unit), c.picked) << weights << "unit " << c.unit;
    }
}

// The link and both picture addresses contain the name, so a test can tell from a requested
// address which game it belongs to, and the two pictures of one game can be answered separately.
CrossPromoData Game(std::string name, float weight) {
    CrossPromoData data;
    data.gameName = std::move(name);
    data.url = "https://store.example/" + data.gameName;
    data.weight = weight;
    data.interstitial.imageUrl = "http://images.example/" + data.gameName + "_interstitial.png";
    data.banner.imageUrl = "http://images.example/" + data.gameName + "_banner.png";
    return data;
}

TEST(CrossPromoRandomizerTest, DrawsFollowTheWeightsAndNeverPickAWeightOfZeroOrLess) {
    std::vector<CrossPromoData> games = {Game("A", 1.0f), Game("B", 3.0f), Game("C", 0.0f), Game("D", -2.0f)};
    // The fixed seed gives the same draws on each run.
    CrossPromoDraws draws(7);
    // The candidates come from a function that sees the vector by reference, so a change to the
    // vector counts from the next draw on.
    RandomPerPlacement randomizer([&games] { return games; }, draws);
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[randomizer.GetData().value().gameName];
    EXPECT_EQ(counts.count("C") + counts.count("D"), 0u);
    // A quarter of 4000 draws is 1000 and three quarters are 3000. The standard deviation is about
    // 27, so a margin of 120 is more than four of them.
    EXPECT_NEAR(counts["A"], 1000, 120);
    EXPECT_NEAR(counts["B"], 3000, 120);
    games.clear();
    EXPECT_FALSE(randomizer.GetData());
}

TEST(CrossPromoRandomizerTest, SameForAllKeepsItsGameUntilItIsNoCandidateThenDrawsAnother) {
    std::vector<CrossPromoData> games = {Game("A", 1.0f), Game("B", 1.0f), Game("C", 1.0f)};
    CrossPromoDraws draws(11);
    SameForAll randomizer([&games] { return games; }, draws);
    const std::string first = randomizer.GetData().value().gameName;
    // Three equal weights would not give the same game 50 times in a row by chance, so the choice
    // must be remembered.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomizer.GetData().value().gameName, first);
    // Pressed: it leaves the candidates, and the next request picks one of the others for good.
    std::erase_if(games, [&](const CrossPromoData& d) { return d.gameName == first; });
    const std::string second = randomizer.GetData().value().gameName;
    EXPECT_NE(second, first);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomizer.GetData().value().gameName, second);
    // A remembered game is not handed out once it has left the candidates, even when there is
    // nothing to replace it.
    games.clear();
    EXPECT_FALSE(randomizer.GetData());
}

// --- the model -----------------------------------------------------------------------------------

/// Local file time of 10:00 on day `dayOfYear` of 2027.
int64_t Day2027(int dayOfYear) {
    // 2027-01-01 is 20819 days after 1970-01-01.
    return ILocalClock::kUnixEpochFileTime +
           ((20819 + dayOfYear - 1) * int64_t{86'400} + 10 * 3600) * ManualLocalClock::kTicksPerSecond;
}

/// A model over an in-memory store whose pictures load when the test answers them.
class CrossPromoModelTest : public ::testing::Test {
protected:
    // One picture request, kept with its callbacks so that it can be answered late, out of order
    // or more than once.
    struct Load {
        std::string url;
        ImageSuccessCallback success;
        ImageErrorCallback error;
    };

    // Eight finished levels are above the minimum of five, so the level rule is met unless a test
    // raises it. The progress is in the store before the level model is built over it, and the
    // configuration is filled before the first start.
    CrossPromoModelTest() {
        store.SetString(LevelPacksModel::kSaveKey, testing::SaveWithLevelsDone(8));
        packs = std::make_unique<LevelPacksModel>(store);
        config.minLevelsCompleted = 5;
        config.enabledPlacements = {CrossPromoPlacement::Interstitial, CrossPromoPlacement::Market,
                                    CrossPromoPlacement::Result, CrossPromoPlacement::Settings};
        model = Started();
    }
    // Builds a model over the shared store. The picture hook is set before Init because a start
    // with games already configured asks for their pictures. When the result is assigned to the
    // model, the old one still exists while the new one starts.
    std::unique_ptr<CrossPromoModel> Started() {
        auto started = std::make_unique<CrossPromoModel>(store, CrossPromoDraws(3));
        started->config = &config;
        started->levelPacksModel = packs.get();
        started->localClock = &clock;
        started->SetImageLoad(
            [this](const std::string& url, ImageSuccessCallback success, ImageErrorCallback error) {
                loads.push_back({url, std::move(success), std::move(error)});
            });
        started->Init();
        return started;
    }
    /// Answers every load of `url` asked so far with a picture (or a failure).
    void Answer(const std::string& url, bool ok = true) {
        // Works on a copy, since a callback may lead to new requests that grow the list during the
        // loop. Answered requests stay in the list, so a later answer for the same address calls
        // the older ones again.
        std::vector<Load> now = loads;
        for (Load& load : now) {
            if (load.url != url) continue;
            if (ok)
                load.success(std::make_shared<ImageSprite>());
            else
                load.error();
        }
    }
    void AnswerAll(const CrossPromoData& data) {
        Answer(data.interstitial.imageUrl);
        Answer(data.banner.imageUrl);
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const Load& load : loads) urls.push_back(load.url);
        return urls;
    }
    // Reads from the store and not from the model's memory, so a check on it proves that the save
    // was written.
    CrossPromoSave Stored() {
        CrossPromoSave save;
        FromJsonOverwrite(Json::parse(store.GetString(CrossPromoModel::kSaveKey, "{}")), save);
        return save;
    }
    // Goes through the JSON path, with its parsing and checks. Only the games are in the text; the
    // placements and the level minimum set by the fixture stay as they are.
    void Configure(const std::vector<CrossPromoData>& games) {
        Json json = Json::object();
        json["datas"] = games;
        config.ApplyJson(json.dump());
    }

    PreferencesStore store = PreferencesStore::InMemory();
    // 15 January, so 15 and 14 in the table of show days below mean today and yesterday.
    ManualLocalClock clock{Day2027(15)};
    std::unique_ptr<LevelPacksModel> packs;
    CrossPromoConfig config;
    std::vector<Load> loads;
    // Declared last and so destroyed first, while the store, the clock, the configuration and the
    // level model it uses still exist.
    std::unique_ptr<CrossPromoModel> model;
};

TEST_F(CrossPromoModelTest, WithNoGameNothingLoadsAndNoPlacementShows) {
    EXPECT_TRUE(loads.empty());
    for (CrossPromoPlacement placement : config.enabledPlacements) EXPECT_FALSE(model->CanShow(placement));
    EXPECT_FALSE(model->GetData());
    EXPECT_FALSE(model->TryShowInterstitial());
}

TEST_F(CrossPromoModelTest, AGameShowsOnceBothItsPicturesArrivedAndAFailedPictureKeepsItOut) {
    const CrossPromoData a = Game("A", 1.0f), b = Game("B", 1.0f);
    int changes = 0;
    Connection changed = model->OnPromotionsChanged.AddListener([&] { ++changes; });
    Configure({a, b});
    EXPECT_EQ(Urls(), (std::vector<std::string>{a.interstitial.imageUrl, a.banner.imageUrl,
                                                b.interstitial.imageUrl, b.banner.imageUrl}));
    Answer(a.banner.imageUrl);
    EXPECT_FALSE(model->CanShow(CrossPromoPlacement::Result));
    EXPECT_EQ(model->PendingLoads(), 3);
    Answer(a.interstitial.imageUrl);
    Answer(b.interstitial.imageUrl);
    // A failed picture also ends its request, so the pending count reaches 0 although game B never
    // becomes ready.
    Answer(b.banner.imageUrl, false);
    EXPECT_EQ(model->PendingLoads(), 0);
    ASSERT_TRUE(model->CanShow(CrossPromoPlacement::Result));
    // With equal weights, 20 draws would almost surely hit B if it were still a candidate.
    for (int i = 0; i < 20; ++i) {
        const std::optional<CrossPromoData> picked = model->GetData();
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->gameName, "A");
        EXPECT_TRUE(picked->IsReady());
    }
    EXPECT_GE(changes, 2);
}

TEST_F(CrossPromoModelTest, APressedGameIsWrittenAtOnceAndNeverLoadedOrShownAgain) {
    const CrossPromoData a = Game("A", 1.0f);
    Configure({a});
    AnswerAll(a);
    ASSERT_TRUE(model->CanShow(CrossPromoPlacement::Market));
    model->SetClicked(*model->GetData());
    // The second press passes the test's own copy, without loaded pictures. The name still ends up
    // in the save once, so neither a repeat nor a different copy adds an entry.
    model->SetClicked(a);
    EXPECT_EQ(Stored().clickedGameNames, std::vector<std::string>{"A"});
    EXPECT_FALSE(model->CanShow(CrossPromoPlacement::Market));
    // A later start does not even download it.
    loads.clear();
    model = Started();
    // The configuration still lists the game, so the empty list can only come from the press read
    // back from the store.
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(model->GetData());
}

TEST_F(CrossPromoModelTest, PicturesOfAnOlderConfigurationAreDiscarded) {
    const CrossPromoData a = Game("A", 1.0f), b = Game("B", 1.0f);
    Configure({a});
    // Copied before the next configuration adds its own requests, so that only the first one's
    // callbacks are replayed below.
    std::vector<Load> old = loads;
    Configure({b});
    // The first configuration's pictures arrive late: they belong to nothing now.
    for (Load& load : old) load.success(std::make_shared<ImageSprite>());
    EXPECT_FALSE(model->CanShow(CrossPromoPlacement::Result));
    // Both belong to game B: the late pictures neither count as answers to its requests nor bring
    // game A back.
    EXPECT_EQ(model->PendingLoads(), 2);
    AnswerAll(b);
    EXPECT_EQ(model->GetData().value().gameName, "B");
    // The same game again in a new configuration loads its pictures again, for that configuration.
    Configure({b});
    EXPECT_FALSE(model->CanShow(CrossPromoPlacement::Result));
    AnswerAll(b);
    EXPECT_TRUE(model->CanShow(CrossPromoPlacement::Result));
}

TEST_F(CrossPromoModelTest, OnlyGamesWithAnHttpLinkAndAWeightAboveZeroAreCandidates) {
    CrossPromoData script = Game("Script", 1.0f), zero = Game("Zero", 0.0f), good = Game("Good", 1.0f);
    script.url = "javascript:alert(1)";
    Configure({script, zero, good});
    // Answers whatever was asked for, so a game missing below was left out for its link or its
    // weight and not for a missing picture.
    for (const Load& load : std::vector<Load>(loads)) Answer(load.url);
    for (const std::string& url : Urls()) EXPECT_EQ(url.find("Script"), std::string::npos) << url;
    const std::vector<CrossPromoData> candidates = model->Candidates();
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].gameName, "Good");
}

TEST_F(CrossPromoModelTest, TheInterstitialShowsOnceADayAfterEnoughLevelsWhileEnabled) {
    const CrossPromoData a = Game("A", 1.0f);
    Configure({a});
    AnswerAll(a);
    struct Case {
        const char* what;
        int showDay;
        int minLevels;
        bool enabled;
        bool interstitial;
    };
    // The fixture has 8 finished levels, so a minimum of 9 is the one that fails. A show day of 0
    // stands for no earlier show.
    const Case cases[] = {
        {"ready", 0, 5, true, true},
        {"shown today", 15, 5, true, false},
        {"shown yesterday", 14, 5, true, true},
        {"fewer levels than asked", 0, 9, true, false},
        {"disabled", 0, 5, false, false},
    };
    for (const Case& c : cases) {
        // The save and the configuration are changed directly, without a new start, so CanShow has
        // to read both each time it is asked.
        model->save.showDay = c.showDay;
        config.minLevelsCompleted = c.minLevels;
        config.enabledPlacements = {CrossPromoPlacement::Result};
        if (c.enabled) config.enabledPlacements.push_back(CrossPromoPlacement::Interstitial);
        EXPECT_EQ(model->CanShow(CrossPromoPlacement::Interstitial), c.interstitial) << c.what;
        // The banners wait for neither the day nor the levels.
        EXPECT_TRUE(model->CanShow(CrossPromoPlacement::Result)) << c.what;
    }
    config.enabledPlacements = {CrossPromoPlacement::Interstitial};
    EXPECT_FALSE(model->CanShow(CrossPromoPlacement::Result)) << "a placement missing from the list";
}

TEST(CrossPromoConfigTest, ValuesOutsideTheirRangesAreRefused) {
    const std::pair<const char*, const char*> refused[] = {
        {R"({"randomMode": 2})", "randomMode"},
        {R"({"minLevelsCompleted": -1})", "minLevelsCompleted"},
        {R"({"enabledPlacements": [0, 4]})", "enabledPlacements"},
        {R"({"datas": [{"gameName": ""}]})", "gameName"},
    };
    // The message must name the offending key, and no game may have been taken over from a refused
    // text. ADD_FAILURE throws nothing, so a text that is wrongly accepted is reported and the
    // loop goes on to the next one.
    for (const auto& [json, what] : refused) {
        CrossPromoConfig config;
        try {
            config.ApplyJson(json);
            ADD_FAILURE() << json;
        } catch (const ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
        }
        EXPECT_TRUE(config.datas.empty());
    }
}

}  // namespace
}  // namespace vora
