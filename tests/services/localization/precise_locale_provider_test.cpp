// The device's language as the game reads it at start: SDL's preferred locale (from LANG here),
// English when the device names none, and --lang over both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "services/localization/precise_locale_provider.hpp"

namespace vora {
namespace {

// Sets the locale variables for one test and puts the old values back.
class ScopedLocaleEnv {
public:
    explicit ScopedLocaleEnv(const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~ScopedLocaleEnv() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(PreciseLocaleProvider, TakesTheDeviceLanguageUnlessOneIsChosen) {
    struct Case {
        const char* lang;
        const char* chosen;
        const char* shown;
    };
    const Case cases[] = {
        {"he_IL.UTF-8", "", "he-il"}, {"pt_BR.UTF-8", "", "pt-br"}, {"C.UTF-8", "", "en"},
        {nullptr, "", "en"},          {"de_DE.UTF-8", "ja", "ja"},  {"de_DE.UTF-8", "zh_CN", "zh-cn"},
    };
    for (const Case& c : cases) {
        ScopedLocaleEnv env(c.lang);
        EXPECT_EQ(PreciseLocaleProvider(c.chosen).GetCurrentLanguage().ToCode(), c.shown)
            << (c.lang ? c.lang : "(no LANG)") << " " << c.chosen;
    }
}

}  // namespace
}  // namespace vora
