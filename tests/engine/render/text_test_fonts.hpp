#pragma once
// One system font chain for all text tests; opening fonts is the slow part.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/font_chain.hpp"

namespace vora::test {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts_ = FontChain::System(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    static std::string FontName(std::size_t index) { return fonts_->File(index).filename().string(); }

    static inline std::unique_ptr<FontChain> fonts_;
};

}  // namespace vora::test
