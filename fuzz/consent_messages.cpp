// The consent pop-up's message files (services/consent/localization_manager): any text is read
// into codes and messages without a crash, every code normalised, and the manager answers every
// lookup from what it read.
#include <string>

#include "fuzz_harness.hpp"
#include "services/consent/localization_manager.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(consent_messages) {
    const auto messages = ParseConsentMessages(input);
    for (const auto& [code, message] : messages) {
        if (ConsentMessageCode(code) != code) Fail("a code was kept without its normal form");
        if (message.find('\n') != std::string::npos) Fail("a message holds a line break");
    }
    const std::string text(input);
    ConsentLanguageSource source;
    source.loadMessages = [&text](std::string_view code) -> std::optional<std::string> {
        if (code == "en") return text;
        return std::nullopt;
    };
    source.device = {"en", ""};
    LocalizationManager::Configure(std::move(source));
    for (const auto& [code, message] : messages) {
        std::string expected;
        for (char c : message)
            if (c != '\r') expected.push_back(c);
        if (LocalizationManager::GetMessage(code) != expected) Fail("a message read differs from its lookup");
    }
}

}  // namespace vora::fuzz
