/*
 * Draws a frame by gathering cameras and then root canvases from the component registries, sorting
 * each list and drawing its members in turn through the device. Render runs from the frame loop's
 * hook or from a direct call, and it resets the counts that the drawing steps add to. DrawCamera
 * and DrawCanvas each build a DrawContext with their own matrix and pixel scale, so drawables need
 * not know which of the two called them. The clip is device state shared by these steps, so each
 * one resets it before it draws.
 */
#include "engine/scene/render_pass.hpp"

#include <algorithm>

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_walk.hpp"

namespace vora {
namespace {

/// Draws the graphics and renderers of a canvas as the walk reaches them.
class CanvasDrawer final : public UiWalker {
public:
    explicit CanvasDrawer(DrawContext& context) : context_(context) {}

protected:
    void Visit(SceneObject& object, const UiNode& node) override {
        // Skips only this object's own components. The alpha travels in the context shared by the
        // whole walk, so it has to be set again for each object before anything is drawn.
        if (node.group.alpha <= 0.0f) return;
        context_.alpha = node.group.alpha;
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed()) continue;
            // Graphics are laid out in the node's rectangle, while renderers get only the matrix
            // and use their own size. Components come from the object here, not from the registry,
            // so disabled ones must be filtered out.
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                if (graphic->Enabled()) graphic->DrawGraphic(context_, node.matrix, node.rect);
            } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                if (renderer->Enabled()) renderer->Draw(context_, node.matrix);
            }
        }
    }
    void ClipChanged(const std::optional<Rect>& clip) override { context_.device.SetClip(clip); }

private:
    DrawContext& context_;
};

}  // namespace

RenderPass::RenderPass(Engine& engine, RenderDevice& device, TextRenderer* texts, RenderPassOptions options)
    : engine_(engine), device_(device), texts_(texts), options_(options) {
    white_ = device_.CreateTexture(Image(8, 8, Color::White()), {.scaleMode = ScaleMode::Nearest});
    cameras_.reserve(8);
    canvases_.reserve(16);
    renderers_.reserve(256);
    if (options_.syncScreen) {
        const Size size = device_.OutputSize();
        engine_.GetScreen().SetSize(size.width, size.height);
    }
    // The callback captures this pass. hook_ is the last member declared, so it is destroyed
    // before the lists and the white texture that the callback uses; keep it last.
    hook_ = engine_.Loop().AddHook(
        FramePhase::Render,
        [this] {
            Render();
            if (options_.present) device_.Present();
        },
        options_.hookOrder);
}

void RenderPass::Render() {
    if (options_.syncScreen) {
        const Size size = device_.OutputSize();
        Screen& screen = engine_.GetScreen();
        if (screen.Width() != size.width || screen.Height() != size.height)
            screen.SetSize(size.width, size.height);
    }
    stats_ = {};
    // Taken before drawing so that the difference at the end counts this frame alone: 120 before
    // and 150 after gives 30.
    const int callsBefore = device_.Stats().drawCalls;

    cameras_.clear();
    for (Camera* camera : ComponentRegistry<Camera>::All())
        if (!camera->IsDestroyed()) cameras_.push_back(camera);
    // Texture cameras go first whatever their depth, so a texture is filled before a screen camera
    // can show it: a texture camera of depth 5 still precedes a screen camera of depth -1.
    // std::sort is not stable, so the sequence number settles equal depths the same way each
    // frame.
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool aTarget = a->targetTexture != nullptr, bTarget = b->targetTexture != nullptr;
        if (aTarget != bTarget) return aTarget;
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->Sequence() < b->Sequence();
    });
    // The screen starts black unless its first camera clears it anyway.
    bool screenCleared = false;
    for (Camera* camera : cameras_) {
        // A camera whose texture cannot be drawn into is passed over and not counted.
        if (camera->targetTexture && !camera->targetTexture->IsTarget()) continue;
        if (!camera->targetTexture && !screenCleared) {
            if (!camera->clear) device_.Clear(Color::Black());
            screenCleared = true;
        }
        DrawCamera(*camera);
        ++stats_.cameras;
    }
    if (!screenCleared) device_.Clear(Color::Black());

    canvases_.clear();
    for (Canvas* canvas : ComponentRegistry<Canvas>::All())
        if (!canvas->IsDestroyed() && canvas->IsRootCanvas()) canvases_.push_back(canvas);
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    });
    for (Canvas* canvas : canvases_) {
        DrawCanvas(*canvas);
        ++stats_.canvases;
    }
    stats_.drawCalls = device_.Stats().drawCalls - callsBefore;
}

void RenderPass::DrawCamera(Camera& camera) {
    // Stays empty for a screen camera. Otherwise the binding lasts until this function returns, so
    // the clear and the draws below all go to the texture.
    std::optional<ScopedRenderTarget> bind;
    if (camera.targetTexture) bind.emplace(device_, camera.targetTexture);
    device_.SetClip(std::nullopt);
    if (camera.clear) device_.Clear(camera.backgroundColor);

    renderers_.clear();
    for (Renderer* renderer : ComponentRegistry<Renderer>::All()) {
        if (renderer->IsDestroyed() || !camera.Sees(renderer->Object(), renderer->layer)) continue;
        // Renderers inside a canvas draw with it, in canvas units.
        if (renderer->Object().GetComponentInParent<Canvas>()) continue;
        renderers_.push_back(renderer);
    }
    std::sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    });
    DrawContext context{device_, camera.WorldToTarget(), camera.PixelsPerUnit(), 1.0f, white_.get(), texts_};
    for (Renderer* renderer : renderers_) renderer->Draw(context, WorldMatrixOf(renderer->Object()));
    // The list is rebuilt for each camera, so a renderer seen by two cameras counts twice.
    stats_.renderers += static_cast<int>(renderers_.size());
}

void RenderPass::DrawCanvas(Canvas& canvas) {
    device_.SetClip(std::nullopt);
    DrawContext context{device_, canvas.CanvasToScreen(), canvas.ScaleFactor(), 1.0f, white_.get(), texts_};
    CanvasDrawer drawer(context);
    drawer.Walk(canvas);
    // The walk changes the clip as it meets masks; without this reset the last one could cut off
    // whatever is drawn next.
    device_.SetClip(std::nullopt);
}

}  // namespace vora
