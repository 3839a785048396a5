// The device's language from POSIX locale names: the first set variable decides, "C" names none.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/device_locale.hpp"

namespace vora {
namespace {

TEST(DeviceLocale, ReadsLanguageAndRegionFromLocaleNames) {
    struct Case {
        const char* name;
        const char* language;  // nullptr: none
        const char* region;
    };
    // The encoding after a dot and the modifier after an at sign are dropped, and a hyphen
    // separates as well as an underscore. A digit in the language rejects the whole name, while a
    // malformed region is just left empty: "de_D" followed by an escape character still gives
    // "de".
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "DE"},
        {"pt_BR", "pt", "BR"},
        {"sr_RS@latin", "sr", "RS"},
        {"ja", "ja", ""},
        {"en-US", "en", "US"},
        {"C", nullptr, ""},
        {"C.UTF-8", nullptr, ""},
        {"POSIX", nullptr, ""},
        {"", nullptr, ""},
        {"x1_YY", nullptr, ""},
        {"fil_PH.UTF-8", "fil", "PH"},
        {"de_D\x1b[E", "de", ""},
    };
    for (const Case& c : cases) {
        const auto locale = ParseLocaleName(c.name);
        if (!c.language) {
            EXPECT_FALSE(locale) << c.name;
            continue;
        }
        // Must stop the test on failure, because the next lines dereference the result.
        ASSERT_TRUE(locale) << c.name;
        EXPECT_EQ(locale->language, c.language) << c.name;
        EXPECT_EQ(locale->region, c.region) << c.name;
    }
}

TEST(DeviceLocale, TheFirstSetVariableOfLcAllLcMessagesAndLangDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. "C" counts as set, so it decides for
    // no language and LANG is not consulted. An empty LC_ALL counts as unset, so LANG gives "ko".
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "ar_EG.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "ar"},
        {{{"LC_ALL", "he_IL"}, {"LC_MESSAGES", "ar_EG"}}, "he"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, nullptr},
        {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, "ko"},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        // Behaves like getenv, with a null pointer for an unset variable. The returned pointer
        // refers to a string in the case table, which outlives the call.
        const auto locale = ReadDeviceLocale([&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        if (!c.language) {
            EXPECT_FALSE(locale);
        } else {
            ASSERT_TRUE(locale);
            EXPECT_EQ(locale->language, c.language);
        }
    }
}

}  // namespace
}  // namespace vora
