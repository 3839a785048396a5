#pragma once
// A scene on a manual clock with an input system and a tween engine stepped in the Update phase.
#include "engine/scene/input_system.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora::testing {

class ViewTest : public SceneTest {
protected:
    ViewTest() {
        tweenHook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
    }
    /// Presses and releases at a screen point within one frame.
    void Tap(FPoint at) {
        input.PointerDown(0, at);
        input.PointerUp(0, at);
    }

    TweenEngine tweens;
    ViewTweens::Scope installedTweens{tweens};
    InputSystem input{engine};

private:
    Connection tweenHook_;
};

}  // namespace vora::testing
