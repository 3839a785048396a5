#pragma once
// Draws the scene every frame in the frame loop's Render phase, through any RenderDevice:
//   1. cameras with a target texture, lowest depth first, each into its texture;
//   2. screen cameras, lowest depth first (the screen is cleared black when there is none);
//      each camera draws the world renderers it sees, lowest sorting order first;
//   3. root canvases, lowest sorting order first, their elements in hierarchy order with masks.
// Then the frame is presented unless the options say otherwise. Lists are reused from frame to
// frame and texts keep their textures, so a still frame allocates nothing.
//
//   RenderPass pass(engine, device, &texts);   // draws from the next frame on
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/runtime/engine.hpp"

namespace vora {

class Camera;
class Canvas;
class Renderer;

/// Options of the render pass.
struct RenderPassOptions {
    /// Presents the device after drawing (tests read pixels before presenting instead).
    bool present = true;
    /// Order of the hook in the Render phase.
    int hookOrder = 0;
    /// Keeps the engine's Screen at the device's output size.
    bool syncScreen = true;
};

/// Counts of the last frame drawn.
struct RenderPassStats {
    int cameras = 0;
    int renderers = 0;
    int canvases = 0;
    int drawCalls = 0;
};

/// The scene's drawing, hooked into one engine's frame loop.
class RenderPass {
public:
    /// `texts` may be none (texts are then not drawn); device and texts must outlive the pass.
    RenderPass(Engine& engine, RenderDevice& device, TextRenderer* texts = nullptr,
               RenderPassOptions options = {});
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    /// Draws one frame without presenting it.
    void Render();

    RenderDevice& Device() { return device_; }
    TextRenderer* Texts() { return texts_; }
    const RenderPassStats& Stats() const { return stats_; }

private:
    void DrawCamera(Camera& camera);
    void DrawCanvas(Canvas& canvas);

    Engine& engine_;
    RenderDevice& device_;
    TextRenderer* texts_;
    RenderPassOptions options_;
    TextureRef white_;
    RenderPassStats stats_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    std::vector<Renderer*> renderers_;
    Connection hook_;
};

}  // namespace vora
