// A frame equal to the one on screen is neither drawn nor presented; any difference in what a
// frame draws, a read-back or an invalidation presents it.
#include "engine/render/changed_frames_device.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/headless_render_device.hpp"
#include "engine/render/null_render_device.hpp"
#include "render_test_support.hpp"

namespace vora {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

struct Frames {
    NullRenderDevice* inner = nullptr;
    std::unique_ptr<ChangedFramesDevice> device;
    TextureRef sprite;
    TextureRef other;
    TextureRef target;

    Frames() {
        auto null = std::make_unique<NullRenderDevice>(RenderDeviceOptions{.width = 40, .height = 30});
        inner = null.get();
        device = std::make_unique<ChangedFramesDevice>(std::move(null));
        sprite = device->CreateTexture(Image(4, 4));
        other = device->CreateTarget(4, 4);
        target = device->CreateTarget(8, 8);
    }

    long long Presented() const { return inner->Stats().framesPresented; }

    // A frame as a still screen draws it, with one change `vary` may make.
    void Draw(const std::function<void(ChangedFramesDevice&, Frames&)>& vary = {}) {
        ChangedFramesDevice& d = *device;
        d.Clear(kBlue);
        {
            ScopedRenderTarget into(d, target);
            d.FillRect({0, 0, 8, 8}, kRed);
        }
        d.Draw(*target, {0, 0, 8, 8});
        d.Draw(*sprite, {10, 10, 4, 4}, {.tint = kRed, .angle = 90});
        d.OutlineRect({1, 1, 20, 20}, 2, kRed);
        if (vary) vary(d, *this);
        d.Present();
    }
};

TEST(ChangedFramesDevice, AStillFrameIsPresentedOnce) {
    Frames frames;
    frames.Draw();
    frames.Draw();
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 1);
    EXPECT_EQ(frames.device->FramesSkipped(), 2);
    // Draw calls are counted from the frame's start, presented or not.
    frames.device->FillRect({0, 0, 1, 1}, kRed);
    EXPECT_EQ(frames.device->Stats().drawCalls, 1);
}

TEST(ChangedFramesDevice, AnyDifferenceInAFramePresentsIt) {
    using Vary = std::function<void(ChangedFramesDevice&, Frames&)>;
    const std::vector<std::pair<std::string, Vary>> cases{
        {"a moved rectangle",
         [](ChangedFramesDevice& d, Frames&) {
             d.FillRect({2, 3, 4, 4}, kRed);
         }},
        {"another texture of the same size (a new text)",
         [](ChangedFramesDevice& d, Frames& f) {
             d.Draw(*f.other, {10, 10, 4, 4});
         }},
        {"a clip",
         [](ChangedFramesDevice& d, Frames&) {
             d.SetClip(Rect{0, 0, 5, 5});
         }},
        {"another target bound",
         [](ChangedFramesDevice& d, Frames& f) { ScopedRenderTarget into(d, f.other); }},
        {"a clear", [](ChangedFramesDevice& d, Frames&) { d.Clear(kRed); }},
    };
    for (const auto& [name, vary] : cases) {
        SCOPED_TRACE(name);
        Frames frames;
        frames.Draw();
        frames.Draw(vary);
        EXPECT_EQ(frames.Presented(), 2);
        // Back to the still frame: a change again.
        frames.Draw();
        EXPECT_EQ(frames.Presented(), 3);
    }
    // Tint, angle and blend of a sprite count as much as its place.
    const std::vector<std::pair<std::string, DrawParams>> params{
        {"tint", {.tint = kBlue, .angle = 90}},
        {"angle", {.tint = kRed, .angle = 91}},
        {"blend", {.tint = kRed, .angle = 90, .blend = BlendMode::Additive}},
        {"flip", {.tint = kRed, .angle = 90, .flip = Flip::Horizontal}},
        {"source", {.tint = kRed, .angle = 90, .source = Rect{0, 0, 2, 2}}},
    };
    for (const auto& [name, changed] : params) {
        SCOPED_TRACE(name);
        Frames frames;
        frames.Draw([](ChangedFramesDevice& d, Frames& f) {
            d.Draw(*f.sprite, {1, 1, 4, 4}, {.tint = kRed, .angle = 90});
        });
        frames.Draw([&](ChangedFramesDevice& d, Frames& f) { d.Draw(*f.sprite, {1, 1, 4, 4}, changed); });
        EXPECT_EQ(frames.Presented(), 2);
    }
}

TEST(ChangedFramesDevice, AnInvalidatedOrResizedScreenIsPresentedAgain) {
    Frames frames;
    frames.Draw();
    frames.device->Invalidate();
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 2);
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 2);
    ASSERT_TRUE(frames.device->ResizeOutput(50, 60));
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 3);
}

TEST(ChangedFramesDevice, DrawingEveryFramePresentsEachOne) {
    Frames frames;
    frames.device->SetDrawEveryFrame(true);
    frames.Draw();
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 2);
    frames.device->SetDrawEveryFrame(false);
    frames.Draw();
    frames.Draw();
    EXPECT_EQ(frames.Presented(), 3);
}

// Over the software renderer: a read-back sees what the frame drew before it, target and clip
// included, and a skipped frame leaves the last picture in place.
TEST(ChangedFramesDevice, ReadsBackWhatTheFrameDrewAndKeepsTheLastPicture) {
    ChangedFramesDevice device(
        std::make_unique<HeadlessRenderDevice>(RenderDeviceOptions{.width = 8, .height = 8}));
    TextureRef target = device.CreateTarget(4, 4);
    auto frame = [&] {
        device.Clear(kBlue);
        {
            ScopedRenderTarget into(device, target);
            device.Clear(kRed);
        }
        ScopedClip left(device, Rect{0, 0, 4, 8});
        device.Draw(*target, {0, 0, 8, 8});
    };
    frame();
    Image shot = device.ReadPixels();
    EXPECT_TRUE(test::Near(shot.Pixel(1, 1), kRed));
    EXPECT_TRUE(test::Near(shot.Pixel(6, 1), kBlue));
    device.Present();
    frame();
    device.Present();
    EXPECT_EQ(device.FramesSkipped(), 1);
    shot = device.ReadPixels();
    EXPECT_TRUE(test::Near(shot.Pixel(1, 1), kRed));
    EXPECT_TRUE(test::Near(shot.Pixel(6, 1), kBlue));
}

}  // namespace
}  // namespace vora
