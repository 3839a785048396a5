#include "engine/render/font_chain.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vora {
namespace {

// The CJK collection holds one face per language; Chinese readers must not get Japanese glyph forms.
TEST(FontChain, ACollectionOpensTheFaceOfTheTextsLanguage) {
    struct Case {
        const char* language;
        const char* family;
    };
    const Case cases[] = {
        {"ja", "Noto Sans CJK JP"},         {"zh-CN", "Noto Sans CJK SC"}, {"zh", "Noto Sans CJK SC"},
        {"zh-TW", "Noto Sans CJK TC"},      {"zh_hk", "Noto Sans CJK TC"}, {"zh-Hant", "Noto Sans CJK TC"},
        {"zh-Hans-CN", "Noto Sans CJK SC"}, {"ko", "Noto Sans CJK KR"},    {"en", "Noto Sans CJK JP"},
        {"", "Noto Sans CJK JP"},
    };
    const auto chain = FontChain::System();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        chain->SetLanguage(c.language);
        const std::size_t index = chain->FontFor(U'\u9AA8', 24);  // an ideograph drawn apart in each
        ASSERT_EQ(chain->File(index).filename(), "NotoSansCJK-Regular.ttc");
        TTF_Font* font = chain->Font(index, 24);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), c.family);
        // A font without faces of its own keeps its only face.
        EXPECT_EQ(chain->FaceIndex(chain->FontFor(U'a', 24)), 0);
    }
}

}  // namespace
}  // namespace vora
