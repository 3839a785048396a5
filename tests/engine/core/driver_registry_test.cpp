/*
 * Exercises a registry that maps driver names to factories, using a small speaker interface with
 * two implementations. Drivers are added in order, looked up by name and created with the
 * arguments handed to the factory. The tests also fix which driver is the default, how failures
 * are worded, and that a refused change leaves the registry as it was.
 */
#include "engine/core/driver_registry.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual std::string Say() const = 0;
};

// Repeats its constructor argument in the text, which lets a test see that Create passed the
// argument on to the factory.
class Loud final : public Speaker {
public:
    explicit Loud(int volume) : volume_(volume) {}
    std::string Say() const override { return "loud " + std::to_string(volume_); }

private:
    int volume_;
};

class Quiet final : public Speaker {
public:
    std::string Say() const override { return "quiet"; }
};

using Speakers = DriverRegistry<Speaker, int>;

// The order of the two Add calls matters: the first becomes the default, and both the name list
// and the error text follow it.
Speakers MakeSpeakers() {
    Speakers drivers("Sound", "speaker");
    drivers.Add("loud", [](int volume) { return std::make_unique<Loud>(volume); });
    // Takes the int although it ignores it, because factories of one registry share a signature.
    drivers.Add("null", [](int) { return std::make_unique<Quiet>(); });
    return drivers;
}

TEST(DriverRegistryTest, CreatesTheNamedDriverWithItsArguments) {
    const Speakers drivers = MakeSpeakers();
    EXPECT_EQ(drivers.Names(), (std::vector<std::string>{"loud", "null"}));
    EXPECT_EQ(drivers.Create("loud", 7)->Say(), "loud 7");
    EXPECT_EQ(drivers.Create("null", 7)->Say(), "quiet");
}

TEST(DriverRegistryTest, TheEmptyNameTakesTheDefault) {
    Speakers drivers = MakeSpeakers();
    EXPECT_EQ(drivers.DefaultName(), "loud") << "the first added";
    EXPECT_TRUE(drivers.Has(""));
    EXPECT_EQ(drivers.Create("", 3)->Say(), "loud 3");
    drivers.SetDefault("null");
    EXPECT_EQ(drivers.DefaultName(), "null");
    EXPECT_EQ(drivers.Create("", 3)->Say(), "quiet");

    // With nothing added there is no default to fall back on, so creation must fail instead of
    // returning null.
    const Speakers none("Sound", "speaker");
    EXPECT_EQ(none.DefaultName(), "");
    EXPECT_FALSE(none.Has(""));
    EXPECT_THROW(none.Create("", 1), ArgumentError);
}

TEST(DriverRegistryTest, AnUnknownNameIsAnErrorListingTheKnownOnes) {
    Speakers drivers = MakeSpeakers();
    EXPECT_FALSE(drivers.Has("horn"));
    const std::string expected = "[Sound] Unknown speaker driver 'horn' (known: loud, null)";
    EXPECT_EQ(drivers.UnknownError("horn"), expected);
    // Catches by hand because the exact message matters here, not just the exception type.
    try {
        drivers.Create("horn", 1);
        FAIL() << "expected ArgumentError";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_THROW(drivers.SetDefault("horn"), ArgumentError);
    // The failed SetDefault must not have touched the earlier default.
    EXPECT_EQ(drivers.DefaultName(), "loud");
}

TEST(DriverRegistryTest, RefusesNamesItCouldNotTellApart) {
    Speakers drivers = MakeSpeakers();
    auto quiet = [](int) { return std::make_unique<Quiet>(); };
    EXPECT_THROW(drivers.Add("", quiet), ArgumentError);
    EXPECT_THROW(drivers.Add("loud", quiet), ArgumentError);
    EXPECT_THROW(drivers.Add("soft", nullptr), ArgumentError);
    // None of the three refused calls may leave an entry behind or replace the existing loud
    // driver.
    EXPECT_EQ(drivers.Names(), (std::vector<std::string>{"loud", "null"}));
}

TEST(DriverRegistryTest, WhatAFactoryThrowsPassesThrough) {
    Speakers drivers("Sound", "speaker");
    // The explicit return type is needed because a body that only throws would otherwise deduce
    // void.
    drivers.Add("broken", [](int) -> std::unique_ptr<Speaker> { throw GeneralError("no device"); });
    EXPECT_THROW(drivers.Create("broken", 1), GeneralError);
}

}  // namespace
}  // namespace vora
