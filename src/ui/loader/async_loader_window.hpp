#pragma once
// The loader: a small spinning sign over the screen while something slow happens (a level loads,
// an advertisement is being fetched). It fades in and out (0.2 s), dims nothing and lets every
// touch through: the screens around it stay usable (a tab can be chosen while the level at start
// loads), and what must not be pressed during a load refuses by itself. Scripted runs wait for
// it to be gone (it holds a PendingWork step from its show until it is destroyed), so no picture
// catches it fading.
#include <memory>
#include <optional>

#include "framework/utils/pending_work.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class LoaderRotationAnimation;

/// The loader window.
class AsyncLoaderWindow : public Window {
public:
    AsyncLoaderWindow() {
        fadeMode = WindowFadeMode::None;
        blockInput = false;
    }

    /// The spinning sign; it stands still under reduced motion.
    LoaderRotationAnimation* spinner = nullptr;

protected:
    std::unique_ptr<IWindowAnimation> GetAnimation() override;
    void OnShow() override;

private:
    std::optional<PendingWork::Scope> pending_;
};

/// The loader's template: a rounded plate in the middle of the screen with the spinning sign.
WindowTemplate MakeAsyncLoaderWindowTemplate(UiSprites sprites);

}  // namespace vora
