#pragma once
// Draws a frame only when it differs from the one on screen. Wraps another device: the calls of a
// frame are kept as a list and at Present compared with the list of the frame shown last; an equal
// frame is neither drawn nor presented, so a still screen costs the caller's own work and nothing
// of the renderer's. Textures never change after creation and the lists hold them, so the same list
// draws the same picture. The window driver runs behind it; the off-screen drivers (scripted runs,
// golden pictures) draw every frame as before.
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/render_device.hpp"

namespace vora {

/// A render device that skips frames equal to the last one shown.
class ChangedFramesDevice final : public RenderDevice {
public:
    /// Draws through `inner`, which it owns.
    explicit ChangedFramesDevice(std::unique_ptr<RenderDevice> inner);

    RenderDevice& Inner() { return *inner_; }
    /// The next frame is drawn and presented even when it equals the last (the window was exposed,
    /// resized or drawn over).
    void Invalidate() { invalid_ = true; }
    /// On: every call reaches the inner device as it comes and every frame is presented (for a
    /// caller that draws through the native renderer between these calls).
    void SetDrawEveryFrame(bool on);
    bool DrawsEveryFrame() const { return everyFrame_; }
    /// Frames left out because they equalled the one on screen.
    long long FramesSkipped() const { return skipped_; }

    std::string_view DriverName() const override { return inner_->DriverName(); }
    Size OutputSize() const override { return inner_->OutputSize(); }
    RenderWindow* Window() override { return inner_->Window(); }
    bool ResizeOutput(int width, int height) override;
    TextureRef CreateTexture(const Image& image, const TextureOptions& options = {}) override;
    TextureRef CreateTarget(int width, int height, const TextureOptions& options = {}) override;
    void SetTarget(const TextureRef& target) override;
    const TextureRef& Target() const override { return target_; }
    void Clear(Color color) override;
    void Draw(const Texture& texture, const FRect& destination, const DrawParams& params = {}) override;
    void FillRect(const FRect& rect, Color color, BlendMode blend = BlendMode::Normal) override;
    void OutlineRect(const FRect& rect, float thickness, Color color,
                     BlendMode blend = BlendMode::Normal) override;
    void SetClip(const std::optional<Rect>& clip) override;
    std::optional<Rect> Clip() const override { return clip_; }
    /// Draws what the frame holds so far, then reads back.
    Image ReadPixels(const std::optional<Rect>& area = std::nullopt) override;
    void Present() override;

private:
    struct TargetCall {
        TextureRef target;
        friend bool operator==(const TargetCall&, const TargetCall&) = default;
    };
    struct ClipCall {
        std::optional<Rect> clip;
        friend bool operator==(const ClipCall&, const ClipCall&) = default;
    };
    struct ClearCall {
        Color color;
        friend bool operator==(const ClearCall&, const ClearCall&) = default;
    };
    struct DrawCall {
        TextureRef texture;
        FRect destination;
        DrawParams params;
        friend bool operator==(const DrawCall& a, const DrawCall& b) {
            const DrawParams& p = a.params;
            const DrawParams& q = b.params;
            return a.texture == b.texture && a.destination == b.destination && p.tint == q.tint &&
                   p.angle == q.angle && p.pivot == q.pivot && p.blend == q.blend && p.flip == q.flip &&
                   p.source == q.source;
        }
    };
    struct FillCall {
        FRect rect;
        Color color;
        BlendMode blend;
        friend bool operator==(const FillCall&, const FillCall&) = default;
    };
    struct OutlineCall {
        FRect rect;
        float thickness;
        Color color;
        BlendMode blend;
        friend bool operator==(const OutlineCall&, const OutlineCall&) = default;
    };
    using Call = std::variant<TargetCall, ClipCall, ClearCall, DrawCall, FillCall, OutlineCall>;

    // Keeps a call for Present (or makes it at once while every frame is drawn).
    void Record(Call call);
    // Starts a frame's list with the target and clip it begins on, so that a list draws the same
    // whatever the frame before it left bound.
    void StartFrame();
    void Replay(const Call& call);
    // Draws the calls of this frame not yet drawn.
    void Flush();

    std::unique_ptr<RenderDevice> inner_;
    TextureRef target_;
    std::optional<Rect> clip_;
    std::vector<Call> frame_;
    std::vector<Call> shown_;
    std::size_t drawn_ = 0;
    bool invalid_ = true;
    bool everyFrame_ = false;
    long long skipped_ = 0;
};

}  // namespace vora
