/*
 * Finds the user's language and region by asking SDL first and then the locale variables, and
 * passes both through the same parser. An SDL answer that does not parse falls through to the
 * variables, while the first variable that is set ends the search even if it names no language.
 */
#include "engine/platform/device_locale.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace vora {
namespace {

bool AllLetters(std::string_view text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

bool AllAlphanumeric(std::string_view text) {
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::optional<DeviceLocale> ParseLocaleName(std::string_view name) {
    // "language[_territory][.codeset][@modifier]"; SDL already gives "pt_BR".
    if (const auto cut = name.find_first_of(".@"); cut != std::string_view::npos) name = name.substr(0, cut);
    std::string_view language = name;
    std::string_view region;
    if (const auto split = name.find_first_of("_-"); split != std::string_view::npos) {
        language = name.substr(0, split);
        region = name.substr(split + 1);
    }
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return std::nullopt;
    // A bad region is dropped but the language stays: "zh_Hans_CN" splits at the first underscore,
    // "Hans_CN" fails on the second one, and the result is "zh" alone.
    if (region.size() > 8 || !AllAlphanumeric(region)) region = {};
    return DeviceLocale{std::string(language), std::string(region)};
}

std::optional<DeviceLocale> ReadDeviceLocale(const std::function<const char*(const char*)>& getEnv) {
    if (!getEnv) {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            std::optional<DeviceLocale> first;
            if (locales[0].language) {
                first = ParseLocaleName(locales[0].language);
                // The made-up language "xx" lets the country go through the parser's region rules:
                // "xx_BR" yields "BR".
                if (first && locales[0].country && ParseLocaleName(std::string("xx_") + locales[0].country))
                    first->region = ParseLocaleName(std::string("xx_") + locales[0].country)->region;
            }
            // The strings live inside this one block, so they must be copied into `first` before
            // it is freed.
            SDL_free(locales);
            if (first) return first;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv ? getEnv(variable) : std::getenv(variable);
        // The first variable that is set decides, as for the C library: LC_ALL=C means no language.
        if (value && *value) return ParseLocaleName(value);
    }
    return std::nullopt;
}

}  // namespace vora
