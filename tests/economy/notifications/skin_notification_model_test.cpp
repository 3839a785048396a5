// Which skin the skins tab points to: the first one of the category, in configuration order, that is
// not owned and that the balance covers; none once a skin marker was seen, whatever is earned later.
#include "economy/notifications/skin_notification_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/local_clock.hpp"
#include "engine/platform/preferences_store.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

struct SkinNotificationFixture : ::testing::Test {
    std::filesystem::path file = testing::TestScratch("skin_notification_model_test") / "prefs.db";
    std::unique_ptr<PreferencesStore> store;
    EconomyConfig economyConfig;
    ManualLocalClock clock;
    SkinsConfig skinsConfig;
    std::unique_ptr<EconomyModel> economy;
    std::unique_ptr<SkinsModel> skins;
    std::unique_ptr<SkinNotificationModel> model;

    void SetUp() override {
        std::filesystem::remove(file);
        store = std::make_unique<PreferencesStore>(file);
        SkinShopCategory colours;
        colours.title = "colours";
        colours.skinItems = {{"default", "", 0}, {"cheap", "", 50}, {"dear", "", 80}};
        skinsConfig.skinItems = {colours};
        economy = std::make_unique<EconomyModel>(*store);
        economy->economyConfig = &economyConfig;
        economy->localClock = &clock;
        skins = std::make_unique<SkinsModel>(*store);
        skins->skinsConfig = &skinsConfig;
        skins->economyModel = economy.get();
        skins->Initialize();
        Reopen();
    }
    void Reopen() {
        model = std::make_unique<SkinNotificationModel>(*store);
        model->skinsConfig = &skinsConfig;
        model->skinsModel = skins.get();
        model->economyModel = economy.get();
    }
};

TEST_F(SkinNotificationFixture, PointsToTheFirstAffordableSkinUntilOneWasSeen) {
    EXPECT_EQ(model->GetSkinToNotify(0), "");  // nothing affordable
    economy->AddCurrency(100);
    EXPECT_EQ(model->GetSkinToNotify(0), "cheap");  // 50 and 80 both affordable: the first
    EXPECT_EQ(model->GetSkinToNotify(1), "");       // no such category
    EXPECT_EQ(model->GetSkinToNotify(-1), "");
    model->SetSkinNotified();
    economy->AddCurrency(1000);
    EXPECT_EQ(model->GetSkinToNotify(0), "");
    Reopen();  // kept in the store
    EXPECT_TRUE(model->SkinNotified());
    EXPECT_EQ(model->GetSkinToNotify(0), "");
}

TEST_F(SkinNotificationFixture, SkipsOwnedSkins) {
    economy->AddCurrency(200);
    ASSERT_EQ(skins->UnlockSkin(0, "cheap"), SkinsModel::Unlock::Unlocked);
    EXPECT_EQ(model->GetSkinToNotify(0), "dear");
}

}  // namespace
}  // namespace vora
