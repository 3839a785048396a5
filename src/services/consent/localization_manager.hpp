#pragma once
// The consent pop-up's own small localization. The pop-up shows before the application context
// (and its string tables) exists, so it reads one message file per supported language
// (assets/consent/<code>): one "CODE~message" a line. Process-wide: the language chosen on first use
// holds for the whole run, across scene loads.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device_locale.hpp"

namespace vora {

/// The messages of one language.
struct IdiomData {
    std::string language;
    /// The message file as loaded.
    std::string textfile;
    /// Normalised code (ConsentMessageCode) -> message.
    std::map<std::string, std::string> messageCodesToMessages;
};

/// A message code as the files and lookups compare it: lower case (ASCII), every space removed.
std::string ConsentMessageCode(std::string_view code);

/// Reads a message file: lines at '\n' (a '\r' before it is dropped), empty lines dropped; each line
/// split at its first '~' into code and message, a line without '~' ignored; the first line of a
/// normalised code wins.
std::map<std::string, std::string> ParseConsentMessages(std::string_view text);

/// Where the manager takes its messages and the player's language from; set by the game at start.
struct ConsentLanguageSource {
    /// The message file of a language code, nothing when there is none.
    std::function<std::optional<std::string>(std::string_view code)> loadMessages;
    /// The stored "Language" preference, when there is one.
    std::function<std::optional<std::string>()> languagePreference;
    /// The device's language and region.
    DeviceLocale device;
};

/// The process-wide manager; every call initialises it first when needed.
class LocalizationManager {
public:
    /// Replaces the source and forgets what was read, so the next call initialises again (a new
    /// run of the game in the same process, tests).
    static void Configure(ConsentLanguageSource source);

    /// The message of `code` in the player's language, its line breaks removed; "-" when no
    /// language is set, "." when there are no messages for it, "?" (with the warning "Missing: "
    /// and the code) when the language lacks the code.
    static std::string GetMessage(std::string_view code);
    /// Switches to `languageCode` when it has messages; otherwise logs "Could not force " + code +
    /// ", code is not present" and keeps the language.
    static void ForceLanguage(std::string_view languageCode);
    static std::string GetCurrentLanguage();

    /// The languages with a message file, in the order of kSupportedLanguageCodes.
    static std::vector<std::string> LoadedLanguages();
    static bool Initialized() { return State().initialized; }

    /// Every supported code, in order.
    static const std::vector<std::string>& validLanguages();
    static constexpr const char* defaultLanguage = "en";

private:
    struct Data {
        ConsentLanguageSource source;
        std::string userLanguage;
        bool initialized = false;
        std::map<std::string, IdiomData> idiomsData;
    };
    static Data& State();
    static Data& Ready();
    static void Initialize(Data& data);
};

}  // namespace vora
