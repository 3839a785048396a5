/*
 * Tests the comparison of a rendered picture with a PNG stored on disk. The fixture writes a grey
 * 10x10 golden, and each test compares a changed copy or another picture with a file, passing a
 * last argument that chooses between comparing and rewriting it. A failed comparison comes back as
 * a GoldenResult with a message, and may leave pictures beside the golden. The last test leaves
 * that argument at its default and compares a real scene drawn by the headless device.
 */
#include "engine/render/golden_image.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/error.hpp"
#include "engine/render/headless_render_device.hpp"
#include "render_test_support.hpp"
#include "sprite_scene.hpp"

namespace vora {
namespace {

class GoldenImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TestOutputDir empties the folder on each call, so tests use dir_ from here; a second
        // call would delete the golden just saved.
        dir_ = test::TestOutputDir();
        golden_ = dir_ / "picture.png";
        expected_ = Image(10, 10, Color{100, 100, 100, 255});
        expected_.SavePng(golden_);
    }

    bool Written(const char* suffix) const {
        return std::filesystem::exists(dir_ / (std::string("picture") + suffix));
    }

    std::filesystem::path dir_;
    std::filesystem::path golden_;
    Image expected_;
};

TEST_F(GoldenImageTest, PassesWithinTolerance) {
    Image actual = expected_;
    actual.SetPixel(0, 0, Color{102, 98, 100, 255});  // within 2 per channel
    actual.SetPixel(5, 5, Color{0, 0, 0, 255});       // 1 of 100 pixels differs
    // One differing pixel of 100 is a share of exactly 0.01, so the limit itself still passes.
    const GoldenResult result =
        CompareWithGolden(actual, golden_, {.channel = 2, .maxDifferingShare = 0.01}, false);
    EXPECT_TRUE(result) << result.message;
    EXPECT_FALSE(Written(".actual.png"));
}

TEST_F(GoldenImageTest, FailureWritesActualAndDiffNextToTheGolden) {
    Image actual = expected_;
    actual.SetPixel(5, 5, Color{0, 0, 0, 255});
    // Red is off by 4, beyond the tolerance of 2, so this pixel counts too: 2 of 100 is 0.02,
    // above the allowed 0.01. The largest difference of 100 comes from the black pixel before it.
    actual.SetPixel(6, 5, Color{104, 100, 100, 255});
    const GoldenResult result =
        CompareWithGolden(actual, golden_, {.channel = 2, .maxDifferingShare = 0.01}, false);
    ASSERT_FALSE(result);
    EXPECT_NE(result.message.find("2 of 100 pixels"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("largest difference 100"), std::string::npos) << result.message;
    ASSERT_TRUE(Written(".actual.png"));
    ASSERT_TRUE(Written(".diff.png"));
    EXPECT_EQ(Image::LoadPng(dir_ / "picture.actual.png"), actual);
    const Image diff = Image::LoadPng(dir_ / "picture.diff.png");
    // Pure red marks a differing pixel in the diff picture, so a matching one must show something
    // else.
    EXPECT_EQ(diff.Pixel(5, 5), (Color{255, 0, 0, 255}));
    EXPECT_NE(diff.Pixel(0, 0), (Color{255, 0, 0, 255}));

    // A later pass removes the stale files of the failure.
    EXPECT_TRUE(CompareWithGolden(expected_, golden_, {}, false));
    EXPECT_FALSE(Written(".actual.png"));
    EXPECT_FALSE(Written(".diff.png"));
}

TEST_F(GoldenImageTest, SizeMismatchMissingAndUnreadableGoldensFail) {
    const GoldenResult size = CompareWithGolden(Image(4, 4), golden_, {}, false);
    EXPECT_FALSE(size);
    EXPECT_NE(size.message.find("actual 4x4, golden 10x10"), std::string::npos) << size.message;

    const GoldenResult missing = CompareWithGolden(expected_, dir_ / "none.png", {}, false);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.message.find("VORA_UPDATE_GOLDEN=1"), std::string::npos) << missing.message;

    // A file that cannot be decoded gives a failed result; no exception reaches the caller.
    std::ofstream(dir_ / "junk.png") << "junk";
    EXPECT_FALSE(CompareWithGolden(expected_, dir_ / "junk.png", {}, false));
}

TEST_F(GoldenImageTest, UpdateWritesTheGolden) {
    const Image actual(3, 2, Color{1, 2, 3, 4});
    // The folder "new" does not exist yet, so updating has to create it.
    const auto file = dir_ / "new/golden.png";
    EXPECT_TRUE(CompareWithGolden(actual, file, {}, true));
    EXPECT_EQ(Image::LoadPng(file), actual);
    EXPECT_TRUE(CompareWithGolden(actual, file, {}, false));
}

TEST(CompareImagesTest, CountsPixelsBeyondTheTolerance) {
    Image a(2, 2);
    Image b = a;
    b.SetPixel(1, 1, Color{0, 0, 0, 10});
    // The changed pixel is 10 away in its largest channel: tolerance 9 counts it, tolerance 10
    // accepts it.
    EXPECT_EQ(CompareImages(a, b, 9).differingPixels, 1);
    EXPECT_EQ(CompareImages(a, b, 10).differingPixels, 0);
    // Unequal sizes throw here, whereas CompareWithGolden reports them as a failed result.
    EXPECT_THROW(CompareImages(a, Image(1, 2), 0), ArgumentError);
}

// Regenerate with VORA_UPDATE_GOLDEN=1 after an intended change of the picture.
TEST(GoldenSceneTest, SpriteSceneMatchesItsGolden) {
    HeadlessRenderDevice device({.width = test::kSceneSize, .height = test::kSceneSize});
    test::DrawSpriteScene(device);
    const GoldenResult result =
        CompareWithGolden(device.ReadPixels(), test::RenderData("golden/sprite_scene.png"),
                          {.channel = 8, .maxDifferingShare = 0.01});
    EXPECT_TRUE(result) << result.message;
}

}  // namespace
}  // namespace vora
