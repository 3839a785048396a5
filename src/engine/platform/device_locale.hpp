#pragma once
// The device's preferred language and region: SDL's preferred locales first, then the POSIX locale
// variables (LC_ALL, LC_MESSAGES, LANG) when SDL reports none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vora {

/// A language code ("pt") and region code ("BR", may be empty) as the device reports them.
struct DeviceLocale {
    std::string language;
    std::string region;
};

/// Reads a POSIX locale name ("de_DE.UTF-8", "sr_RS@latin", "pt-BR"); nothing for "C", "POSIX",
/// empty names and names whose language part is not two or three letters.
std::optional<DeviceLocale> ParseLocaleName(std::string_view name);

/// The first of SDL_GetPreferredLocales, else the first set of LC_ALL, LC_MESSAGES and LANG; with
/// `getEnv` only the variables, read through it. Nothing when none names a language.
std::optional<DeviceLocale> ReadDeviceLocale(const std::function<const char*(const char*)>& getEnv = {});

}  // namespace vora
