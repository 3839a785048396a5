/*
 * Checks that a device id is created once, stored in the preferences and reused from then on. Each
 * test passes its own store, on disk or in memory, so separate stores act as separate
 * installations.
 */
#include "engine/platform/device_id.hpp"

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

TEST(DeviceIdTest, MadeOnceAndKeptAcrossRuns) {
    testing::TempDir dir;
    std::string first;
    {
        // The block closes the store before the file is opened again, so the second id must come
        // from disk.
        PreferencesStore store(dir / "prefs.db");
        first = DeviceId(store);
        EXPECT_TRUE(IsDeviceId(first));
        EXPECT_EQ(DeviceId(store), first);
    }
    PreferencesStore store(dir / "prefs.db");
    EXPECT_EQ(DeviceId(store), first);
}

TEST(DeviceIdTest, DiffersBetweenInstallationsAndLeavesTheGameGeneratorAlone) {
    Random::InitState(42);
    const Random::State before = Random::GetState();
    auto a = PreferencesStore::InMemory();
    auto b = PreferencesStore::InMemory();
    EXPECT_NE(DeviceId(a), DeviceId(b));
    // An unchanged state proves the id was not drawn from the seeded generator, whose sequence
    // would otherwise shift.
    EXPECT_EQ(Random::GetState(), before);
}

TEST(DeviceIdTest, MalformedStoredValueIsReplaced) {
    auto store = PreferencesStore::InMemory();
    store.SetString(kDeviceIdKey, "not-an-id");
    const std::string id = DeviceId(store);
    EXPECT_TRUE(IsDeviceId(id));
    // The replacement is written back, so the next call finds a valid id.
    EXPECT_EQ(store.GetString(kDeviceIdKey), id);
}

TEST(DeviceIdTest, Format) {
    // Valid means exactly 32 lowercase hex digits. The others fail through capitals, a length of
    // 31, and no digits at all.
    EXPECT_TRUE(IsDeviceId("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(IsDeviceId("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(IsDeviceId("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(IsDeviceId(""));
}

}  // namespace
}  // namespace vora
