/*
 * Turns language codes into lower-cased language and region parts and back again. The two-argument
 * constructor does the lower-casing, so equality and the right-to-left lookup compare the parts
 * without folding case. FromCode splits without checking; IsWellFormedCode is the separate test
 * for codes that may be malformed. JSON goes through FromCode and ToCode, so "pt_BR" read in is
 * written back as "pt-br".
 */
#include "services/localization/language.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/ascii.hpp"

namespace vora {

const Language Language::EN{"en"};
const Language Language::AR{"ar"};
const Language Language::NONE{};

Language::Language(std::string_view language, std::string_view region)
    : language_(AsciiLower(language)), region_(AsciiLower(region)) {}

std::string Language::ToCode() const {
    return region_.empty() ? language_ : language_ + "-" + region_;
}

bool Language::Equals(const Language& other) const {
    return language_ == other.language_ &&
           (region_ == other.region_ || region_.empty() || other.region_.empty());
}

Language Language::FromCode(std::string_view code) {
    // An underscore wins even over an earlier hyphen: "a-b_c" gives language "a-b" and region "c".
    // IsWellFormedCode instead splits at whichever separator comes first.
    auto split = code.find('_');
    if (split == std::string_view::npos) split = code.find('-');
    if (split == std::string_view::npos) return Language(code);
    return Language(code.substr(0, split), code.substr(split + 1));
}

bool Language::IsWellFormedCode(std::string_view code) {
    auto split = code.find_first_of("_-");
    // Without a separator split is npos, and substr then takes the whole code.
    const std::string_view language = code.substr(0, split);
    if (language.size() < 2 || language.size() > 3) return false;
    if (!std::all_of(language.begin(), language.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return false;
    if (split == std::string_view::npos) return true;
    const std::string_view region = code.substr(split + 1);
    return region.size() >= 2 && region.size() <= 8 && std::all_of(region.begin(), region.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

bool Language::IsRightToLeft() const {
    static constexpr std::array<std::string_view, 4> kRightToLeft{"ar", "he", "fa", "ur"};
    // The region plays no part here, so "ar-eg" counts like "ar".
    return std::find(kRightToLeft.begin(), kRightToLeft.end(), language_) != kRightToLeft.end();
}

void to_json(Json& json, const Language& language) {
    json = language.ToCode();
}

void from_json(const Json& json, Language& language) {
    if (!json.is_string())
        throw nlohmann::json::type_error::create(302, "a language is a code such as \"pt-br\"", &json);
    language = Language::FromCode(json.get<std::string>());
}

}  // namespace vora
