#pragma once
// Where the current language comes from.
#include "services/localization/language.hpp"

namespace vora {

/// Tells the language the player reads.
class ILanguageProvider {
public:
    virtual ~ILanguageProvider() = default;
    virtual Language GetCurrentLanguage() const = 0;
};

/// Always English.
class NullLanguageProvider : public ILanguageProvider {
public:
    Language GetCurrentLanguage() const override { return Language::EN; }
};

}  // namespace vora
