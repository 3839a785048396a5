#pragma once
// Keeps the gameplay picture at the size of the main canvas, so it covers the screen one to one.
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

/// Sizes its own rectangle to the main canvas after every frame's updates.
class GameplayRawImage : public Behaviour {
public:
    explicit GameplayRawImage(RectTransform* mainCanvas = nullptr) : mainCanvasRectTransform(mainCanvas) {}

    RectTransform* mainCanvasRectTransform;

protected:
    void LateUpdate() override;

private:
    RectTransform* mineRectTransform_ = nullptr;
};

}  // namespace vora
