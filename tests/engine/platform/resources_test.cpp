/*
 * Checks that assets are loaded by a name relative to one root folder and that no name reaches
 * outside it. The fixture builds a small tree with a file beside the root as the forbidden target,
 * and the tests then load, list and probe names. A failed load gives a false result that carries
 * an error text, which is matched by a part of its wording.
 */
#include "engine/platform/resources.hpp"

#include <gtest/gtest.h>

#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        testing::WriteFile(dir / "assets/texts/consent.txt", "Hello\n");
        testing::WriteFile(dir / "assets/config/SpinConfig.json", R"({"prizes": [1, 2]})");
        testing::WriteFile(dir / "assets/config/sub/EconomyConfig.json", "{}");
        testing::WriteFile(dir / "assets/config/Broken.json", "{\"a\": ");
        testing::WriteFile(dir / "secret.txt", "outside");
        // The name of this link lies inside the root but its target does not, so checking the name
        // alone would let it through.
        std::filesystem::create_symlink(dir / "secret.txt", dir / "assets/texts/link.txt");
    }

    testing::TempDir dir;
    // Must stay below the folder member: members are built in order of declaration, and this one
    // takes its path from there.
    Resources resources{dir / "assets"};
};

TEST_F(ResourcesTest, LoadsTextAndJsonByName) {
    auto text = resources.LoadText("texts/consent.txt");
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(*text, "Hello\n");
    auto json = resources.LoadJson("config/SpinConfig.json");
    ASSERT_TRUE(json) << json.error;
    EXPECT_EQ((*json)["prizes"][1], 2);
}

TEST_F(ResourcesTest, FailuresCarryAClearReason) {
    struct Case {
        const char* name;
        const char* reason;
    };
    // In texts/../../ the first step up only returns to the root and the second one leaves it. A
    // folder such as texts counts as not found, since there is no text to load.
    const Case cases[] = {
        {"texts/missing.txt", "not found"},
        {"", "is empty"},
        {"../secret.txt", "leaves the assets folder"},
        {"texts/../../secret.txt", "leaves the assets folder"},
        {"/etc/passwd", "is absolute"},
        {"texts\\..\\..\\secret.txt", "forbidden character"},
        {"texts/link.txt", "leaves the assets folder"},
        {"texts", "not found"},
    };
    for (const auto& c : cases) {
        auto text = resources.LoadText(c.name);
        EXPECT_FALSE(text) << c.name;
        EXPECT_NE(text.error.find(c.reason), std::string::npos) << c.name << ": " << text.error;
    }
    auto broken = resources.LoadJson("config/Broken.json");
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.error.find("is not valid JSON"), std::string::npos) << broken.error;
}

TEST_F(ResourcesTest, ListsNamesOfOneKind) {
    // Subfolders are searched too, and the names keep their path from the root, so they can be
    // passed straight to LoadJson.
    EXPECT_EQ(resources.List("config", ".json"),
              (std::vector<std::string>{"config/Broken.json", "config/SpinConfig.json",
                                        "config/sub/EconomyConfig.json"}));
    EXPECT_TRUE(resources.List("../", ".txt").empty());
    EXPECT_TRUE(resources.Exists("texts/consent.txt"));
    EXPECT_FALSE(resources.Exists("texts"));
}

TEST(ResourcesDefaultTest, UsesTheAssetsFolderOfTheBuild) {
    EXPECT_EQ(Resources().Root(), std::filesystem::path(VORA_ASSETS_DIR));
}

}  // namespace
}  // namespace vora
