/*
 * Checks UTF-8 conversion both ways: valid text survives a round trip, and malformed input turns
 * into U+FFFD instead of failing.
 */
#include "engine/render/utf8.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(Utf8Test, RoundTripsValidText) {
    const std::string text = "Aé€😀 عدد";
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', U'é', U'€', U'😀', U' ', U'ع', U'د', U'د'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Replacement goes by byte here: the cut-off E2 82 gives two U+FFFD, not one. The first
    // literal is split because "\x80b" would read b as another hex digit.
    const Case cases[] = {
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated sequence", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
    }
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vora
