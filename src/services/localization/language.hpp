#pragma once
// A language and optional region ("pt-br"), both lower-cased. Two languages are equal when their
// language parts are equal and their regions are equal or one of them has none: pt equals pt-br
// and pt-pt, but pt-br does not equal pt-pt.
#include <string>
#include <string_view>

#include "engine/core/json.hpp"

namespace vora {

/// A language of the string tables or of the device.
class Language {
public:
    Language() = default;
    /// Lower-cases both parts.
    explicit Language(std::string_view language, std::string_view region = {});

    static const Language EN;
    static const Language AR;
    /// No language ("", ""); the preprocessor owns the name NULL.
    static const Language NONE;

    const std::string& language() const { return language_; }
    const std::string& region() const { return region_; }

    /// "en", or "pt-br" when there is a region.
    std::string ToCode() const;
    std::string ToString() const { return ToCode(); }
    /// See the file comment; not transitive (pt-br == pt == pt-pt, pt-br != pt-pt).
    bool Equals(const Language& other) const;
    bool operator==(const Language& other) const { return Equals(other); }
    bool operator!=(const Language& other) const { return !Equals(other); }

    /// Splits at the first "_" if there is one, else at the first "-": "pt_BR", "pt-br", "en".
    static Language FromCode(std::string_view code);
    /// Letters a-z (two or three), then optionally "-" or "_" and two to eight letters or digits.
    static bool IsWellFormedCode(std::string_view code);

    /// Arabic, Hebrew, Persian and Urdu are written right to left.
    bool IsRightToLeft() const;

private:
    std::string language_;
    std::string region_;
};

/// Stored as its code.
void to_json(Json& json, const Language& language);
void from_json(const Json& json, Language& language);

}  // namespace vora
