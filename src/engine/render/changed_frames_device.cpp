#include "engine/render/changed_frames_device.hpp"

namespace vora {

ChangedFramesDevice::ChangedFramesDevice(std::unique_ptr<RenderDevice> inner)
    : inner_(std::move(inner)), target_(inner_->Target()), clip_(inner_->Clip()) {
    StartFrame();
}

void ChangedFramesDevice::SetDrawEveryFrame(bool on) {
    if (on == everyFrame_) return;
    Flush();
    everyFrame_ = on;
    invalid_ = true;
    StartFrame();
}

bool ChangedFramesDevice::ResizeOutput(int width, int height) {
    Flush();
    invalid_ = true;
    return inner_->ResizeOutput(width, height);
}

TextureRef ChangedFramesDevice::CreateTexture(const Image& image, const TextureOptions& options) {
    return inner_->CreateTexture(image, options);
}

TextureRef ChangedFramesDevice::CreateTarget(int width, int height, const TextureOptions& options) {
    return inner_->CreateTarget(width, height, options);
}

void ChangedFramesDevice::SetTarget(const TextureRef& target) {
    target_ = target;
    // A new target starts without a clip, as on every driver.
    clip_.reset();
    Record(TargetCall{target});
}

void ChangedFramesDevice::SetClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    Record(ClipCall{clip});
}

void ChangedFramesDevice::Clear(Color color) {
    Record(ClearCall{color});
}

void ChangedFramesDevice::Draw(const Texture& texture, const FRect& destination, const DrawParams& params) {
    CountDraw();
    TextureRef held = const_cast<Texture&>(texture).weak_from_this().lock();
    if (!held) {
        // Not held by anyone: it may be gone by Present, so it is drawn now and the frame shown.
        Flush();
        invalid_ = true;
        inner_->Draw(texture, destination, params);
        return;
    }
    Record(DrawCall{std::move(held), destination, params});
}

void ChangedFramesDevice::FillRect(const FRect& rect, Color color, BlendMode blend) {
    CountDraw();
    Record(FillCall{rect, color, blend});
}

void ChangedFramesDevice::OutlineRect(const FRect& rect, float thickness, Color color, BlendMode blend) {
    CountDraw();
    Record(OutlineCall{rect, thickness, color, blend});
}

Image ChangedFramesDevice::ReadPixels(const std::optional<Rect>& area) {
    Flush();
    return inner_->ReadPixels(area);
}

void ChangedFramesDevice::Present() {
    if (everyFrame_) {
        inner_->Present();
        CountPresent();
        return;
    }
    // A frame partly drawn for a read-back is finished and shown whatever it holds.
    if (!invalid_ && drawn_ == 0 && frame_ == shown_) {
        ++skipped_;
        CountSkippedFrame();
    } else {
        Flush();
        inner_->Present();
        CountPresent();
        shown_ = std::move(frame_);
        invalid_ = false;
    }
    StartFrame();
}

void ChangedFramesDevice::Record(Call call) {
    if (everyFrame_)
        Replay(call);
    else
        frame_.push_back(std::move(call));
}

void ChangedFramesDevice::StartFrame() {
    frame_.clear();
    drawn_ = 0;
    frame_.emplace_back(TargetCall{target_});
    frame_.emplace_back(ClipCall{clip_});
}

void ChangedFramesDevice::Replay(const Call& call) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, TargetCall>) {
                inner_->SetTarget(c.target);
            } else if constexpr (std::is_same_v<T, ClipCall>) {
                inner_->SetClip(c.clip);
            } else if constexpr (std::is_same_v<T, ClearCall>) {
                inner_->Clear(c.color);
            } else if constexpr (std::is_same_v<T, DrawCall>) {
                inner_->Draw(*c.texture, c.destination, c.params);
            } else if constexpr (std::is_same_v<T, FillCall>) {
                inner_->FillRect(c.rect, c.color, c.blend);
            } else {
                inner_->OutlineRect(c.rect, c.thickness, c.color, c.blend);
            }
        },
        call);
}

void ChangedFramesDevice::Flush() {
    if (everyFrame_) return;
    for (; drawn_ < frame_.size(); ++drawn_) Replay(frame_[drawn_]);
}

}  // namespace vora
