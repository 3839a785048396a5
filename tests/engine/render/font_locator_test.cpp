/*
 * Checks how FontLocator searches a list of root folders for font files by name. Find yields an
 * optional path, while FindAll collects the paths of several names and throws GeneralError when it
 * found none.
 */
#include "engine/render/font_locator.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/error.hpp"
#include "engine/render/font_chain.hpp"
#include "render_test_support.hpp"

namespace vora {
namespace {

TEST(FontLocatorTest, FindsFilesInNestedFoldersInRootOrder) {
    const auto dir = test::TestOutputDir();
    std::filesystem::create_directories(dir / "first/deep/er");
    std::filesystem::create_directories(dir / "second");
    std::ofstream(dir / "first/deep/er/A.ttf") << "x";
    std::ofstream(dir / "second/A.ttf") << "x";
    std::ofstream(dir / "second/B.ttf") << "x";

    // The first root does not exist and must not disturb the search. A.ttf lies under both other
    // roots, and the earlier root wins although its copy sits two folders deeper.
    const FontLocator locator({dir / "missing", dir / "first", dir / "second"});
    EXPECT_EQ(locator.Find("A.ttf"), dir / "first/deep/er/A.ttf");
    EXPECT_EQ(locator.Find("B.ttf"), dir / "second/B.ttf");
    EXPECT_FALSE(locator.Find("C.ttf").has_value());
    // The result follows the order of the names asked for, and C.ttf is left out silently because
    // other names were found.
    EXPECT_EQ(locator.FindAll({"C.ttf", "B.ttf", "A.ttf"}),
              (std::vector<std::filesystem::path>{dir / "second/B.ttf", dir / "first/deep/er/A.ttf"}));
}

TEST(FontLocatorTest, NothingFoundNamesWhatWasLookedFor) {
    const auto dir = test::TestOutputDir();
    const FontLocator locator({dir});
    try {
        locator.FindAll({"One.ttf", "Two.ttf"});
        FAIL() << "expected GeneralError";
    } catch (const GeneralError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("One.ttf, Two.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find(dir.string()), std::string::npos) << message;
    }
}

TEST(FontLocatorTest, SystemFontsOfTheDefaultChainAreInstalled) {
    const FontLocator locator;
    const auto found = locator.FindAll(FontChain::DefaultFontFiles());
    // Since FindAll drops missing names without an error, comparing the counts is what reveals a
    // font that is not installed.
    EXPECT_EQ(found.size(), FontChain::DefaultFontFiles().size());
}

}  // namespace
}  // namespace vora
