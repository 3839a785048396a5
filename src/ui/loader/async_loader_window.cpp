#include "ui/loader/async_loader_window.hpp"

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/utils/loader_rotation_animation.hpp"
#include "ui/windows/fade_window_animation.hpp"

namespace vora {
namespace {

constexpr float kPlateSize = 220;
constexpr float kSignSize = 140;

}  // namespace

std::unique_ptr<IWindowAnimation> AsyncLoaderWindow::GetAnimation() {
    return std::make_unique<FadeWindowAnimation>(GetCanvasGroup(), Tweens(), LifeWatch());
}

void AsyncLoaderWindow::OnShow() {
    if (!pending_) pending_.emplace();
    // A turning sign is motion for its own sake: under reduced motion the plate alone says "wait".
    if (spinner) spinner->SetEnabled(!ReducedMotion());
}

WindowTemplate MakeAsyncLoaderWindowTemplate(UiSprites sprites) {
    return WindowTemplate::Of<AsyncLoaderWindow>([sprites](SceneObject& root) -> AsyncLoaderWindow& {
        const PanelPalette& shades = PanelPalette::Game();
        root.GetComponent<RectTransform>()->SetSizeDelta({kPlateSize, kPlateSize});
        root.AddComponent<CanvasGroup>();
        // Touches go through the plate too (it catches no rays).
        AddPanel(root, shades.window);
        SceneObject& sign = AddFixed(root, "Sign", {0.5f, 0.5f}, {0, 0}, {kSignSize, kSignSize}).Object();
        AddIcon(sign, sprites, "icon_loader", static_cast<int>(kSignSize), InkOn(shades.window));
        auto& window = root.AddComponent<AsyncLoaderWindow>();
        window.spinner = &sign.AddComponent<LoaderRotationAnimation>();
        return window;
    });
}

}  // namespace vora
