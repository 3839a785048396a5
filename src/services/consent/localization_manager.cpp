/*
 * Serves the pop-up's messages from one process-wide Data object. The calls that need a language
 * go through Ready, which runs Initialize on first use: it parses a message file for each
 * supported code that has one, then picks the language. Configure puts everything back to the
 * unread state, so it belongs before the first lookup; called later, it also drops a forced
 * language.
 */
#include "services/consent/localization_manager.hpp"

#include "engine/core/log.hpp"
#include "services/consent/supported_languages.hpp"

namespace vora {

// Applied both to the file's codes and to the code asked for, so "GDPR_ TITLE2" and "gdpr_title2"
// meet at the same key. Tabs and non-ASCII bytes stay as they are.
std::string ConsentMessageCode(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c == ' ') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

std::map<std::string, std::string> ParseConsentMessages(std::string_view text) {
    std::map<std::string, std::string> messages;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t tilde = line.find('~');
        if (tilde == std::string_view::npos) continue;
        // Later tildes belong to the message: "GDPR_ACCEPT~Yes~No" gives the key "gdpr_accept" and
        // the text "Yes~No".
        messages.emplace(ConsentMessageCode(line.substr(0, tilde)), std::string(line.substr(tilde + 1)));
    }
    return messages;
}

LocalizationManager::Data& LocalizationManager::State() {
    static Data data;
    return data;
}

const std::vector<std::string>& LocalizationManager::validLanguages() {
    static const std::vector<std::string> codes(kSupportedLanguageCodes.begin(),
                                                kSupportedLanguageCodes.end());
    return codes;
}

// The source's functions run later, on the first lookup, so whatever they capture has to live
// until then.
void LocalizationManager::Configure(ConsentLanguageSource source) {
    Data& data = State();
    data = Data{};
    data.source = std::move(source);
}

void LocalizationManager::Initialize(Data& data) {
    data.idiomsData.clear();
    if (data.source.loadMessages) {
        for (const std::string& code : validLanguages()) {
            std::optional<std::string> text = data.source.loadMessages(code);
            if (!text) continue;
            IdiomData idiom;
            idiom.language = code;
            idiom.messageCodesToMessages = ParseConsentMessages(*text);
            idiom.textfile = std::move(*text);
            data.idiomsData.emplace(code, std::move(idiom));
        }
    }
    const DeviceLocale& device = data.source.device;
    std::optional<std::string> preferred;
    if (data.source.languagePreference) preferred = data.source.languagePreference();
    std::string candidate = preferred ? *preferred : device.language;
    // "pt" has no file of its own: the language with its region ("pt_BR") may.
    if (!data.idiomsData.contains(candidate) && !device.region.empty())
        candidate = device.language + "_" + device.region;
    // With no stored preference, a device set to "sv" with region "SE" matches in neither form and
    // gets "en". English itself is not checked, so without its file GetMessage answers ".".
    data.userLanguage = data.idiomsData.contains(candidate) ? candidate : defaultLanguage;
    Log::Info("localization manager initialized: " + std::to_string(data.idiomsData.size()) +
              " languages detected; this device language is: " + data.userLanguage);
    // Set last, so that if a source function throws, the next call reads everything again.
    data.initialized = true;
}

LocalizationManager::Data& LocalizationManager::Ready() {
    Data& data = State();
    if (!data.initialized) Initialize(data);
    return data;
}

std::string LocalizationManager::GetMessage(std::string_view code) {
    Data& data = Ready();
    if (data.userLanguage.empty()) return "-";
    const auto idiom = data.idiomsData.find(data.userLanguage);
    if (idiom == data.idiomsData.end()) return ".";
    const auto found = idiom->second.messageCodesToMessages.find(ConsentMessageCode(code));
    if (found == idiom->second.messageCodesToMessages.end()) {
        Log::Warning("Missing: " + std::string(code));
        return "?";
    }
    // Parsing has already split the file at '\n', so what this can still meet is a '\r' inside a
    // line.
    std::string message;
    for (char c : found->second)
        if (c != '\n' && c != '\r') message.push_back(c);
    return message;
}

void LocalizationManager::ForceLanguage(std::string_view languageCode) {
    Data& data = Ready();
    const std::string code(languageCode);
    if (!data.idiomsData.contains(code)) {
        Log::Warning("Could not force " + code + ", code is not present");
        return;
    }
    data.userLanguage = code;
}

std::string LocalizationManager::GetCurrentLanguage() {
    return Ready().userLanguage;
}

std::vector<std::string> LocalizationManager::LoadedLanguages() {
    Data& data = Ready();
    std::vector<std::string> loaded;
    // Walks the supported codes because the map is sorted by text and would put "ar" before "en".
    for (const std::string& code : validLanguages())
        if (data.idiomsData.contains(code)) loaded.push_back(code);
    return loaded;
}

}  // namespace vora
