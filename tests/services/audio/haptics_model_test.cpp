// The haptics switch: read once, saved on change, and nothing reaches the device while it is off.
#include "services/audio/haptics_model.hpp"

#include <gtest/gtest.h>

#include "services/audio/audio_fixture.hpp"

namespace vora {
namespace {

using testing_audio::AudioFixture;

TEST(HapticsModel, TriggersReachTheDriverWithTheirTypeOnlyWhileOn) {
    AudioFixture audio;
    audio.hapticsConfig.defaultHapticType = HapticType::MediumImpact;
    // Without an argument the configured default is used, here the medium impact set above.
    audio.haptics.Trigger();
    audio.haptics.Trigger(HapticType::Warning);
    audio.haptics.SetHapticsEnabled(false);
    // Dropped while the switch is off and not queued for later, so the record keeps its two
    // entries.
    audio.haptics.Trigger(HapticType::Failure);
    EXPECT_EQ(audio.hapticsDriver.Played(),
              (std::deque<HapticType>{HapticType::MediumImpact, HapticType::Warning}));
}

TEST(HapticsModel, SettingTheSavedValueRaisesNothingAndAChangeIsSavedAndRaisedOnce) {
    AudioFixture audio;
    BoolPP saved(audio.store, HapticsModel::kEnabledKey, true);
    // Stored before the model is built, so the saved value differs from the default of true.
    saved.SetValue(false);
    HapticsModel model(audio.store);
    int changes = 0;
    Connection c = model.OnHapticsChanged.AddListener([&] { ++changes; });
    // Not read yet: setting the saved value still loads it first and changes nothing.
    model.SetHapticsEnabled(false);
    // A model that compared with the default instead of the stored false would report a change
    // here.
    EXPECT_EQ(changes, 0);
    model.SetHapticsEnabled(true);
    model.SetHapticsEnabled(true);
    // The first call turns false into true and the second finds true already set, so listeners
    // hear of it once.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(saved.Value());
    EXPECT_TRUE(HapticsModel(audio.store).HapticsEnabled());
}

TEST(HapticsModel, TheSwitchIsReadOnceAndAnsweredFromTheCopy) {
    AudioFixture audio;
    EXPECT_TRUE(audio.haptics.HapticsEnabled());
    // Writes to the store behind the model's back. The earlier read was kept, so the model still
    // answers true; a newly built one would read false.
    BoolPP(audio.store, HapticsModel::kEnabledKey, true).SetValue(false);
    EXPECT_TRUE(audio.haptics.HapticsEnabled());
}

TEST(HapticsConfig, ATypeOutsideTheEnumerationIsRefused) {
    HapticsConfig config;
    EXPECT_EQ(config.CheckValues(), "");
    // The type is written as its number, 4 for a light impact. Renumbering the enumeration would
    // change the meaning of existing configuration.
    EXPECT_NE(std::string(config.WriteJson().dump()).find("\"defaultHapticType\":4"), std::string::npos);
    EXPECT_THROW(config.ApplyJson(R"({"defaultHapticType": 9})"), ArgumentError);
    // The refused 9 leaves the previous type in place.
    EXPECT_EQ(config.DefaultHapticType(), HapticType::LightImpact);
    config.ApplyJson(R"({"defaultHapticType": 1})");
    EXPECT_EQ(config.DefaultHapticType(), HapticType::Success);
}

}  // namespace
}  // namespace vora
