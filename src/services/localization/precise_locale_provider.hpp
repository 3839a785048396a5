#pragma once
// The device's language and region (engine/platform/device_locale), or a code the player chose on
// the command line (--lang). The device is asked once, when the provider is made: a desktop
// login's locale does not change under a running game, and asking SDL on every text lookup
// would read the environment each time.
#include <optional>
#include <string>

#include "services/localization/ilanguage_provider.hpp"

namespace vora {

/// The device's language, unless overridden.
class PreciseLocaleProvider : public ILanguageProvider {
public:
    /// Reads the device's locale; English when it names none.
    PreciseLocaleProvider();
    /// `code` ("ar", "pt-BR") replaces the device's language when not empty.
    explicit PreciseLocaleProvider(const std::string& code);

    Language GetCurrentLanguage() const override { return language_; }

private:
    Language language_;
};

}  // namespace vora
