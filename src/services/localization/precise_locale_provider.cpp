/*
 * Settles the language once, at construction: a non-empty code comes first, then the device's
 * locale, then English. The default constructor passes an empty code to reach the device.
 */
#include "services/localization/precise_locale_provider.hpp"

#include "engine/platform/device_locale.hpp"

namespace vora {

PreciseLocaleProvider::PreciseLocaleProvider() : PreciseLocaleProvider(std::string()) {}

PreciseLocaleProvider::PreciseLocaleProvider(const std::string& code) {
    if (!code.empty()) {
        language_ = Language::FromCode(code);
    } else if (const auto locale = ReadDeviceLocale()) {
        language_ = Language(locale->language, locale->region);
    } else {
        language_ = Language::EN;
    }
}

}  // namespace vora
