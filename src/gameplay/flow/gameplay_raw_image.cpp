/*
 * Copies the main canvas's size onto this object's rectangle, which is looked up once and then
 * cached.
 */
#include "gameplay/flow/gameplay_raw_image.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

void GameplayRawImage::LateUpdate() {
    if (!mineRectTransform_) mineRectTransform_ = Object().GetComponent<RectTransform>();
    if (!mineRectTransform_ || !mainCanvasRectTransform) return;
    mineRectTransform_->SetSize(mainCanvasRectTransform->Size());
}

}  // namespace vora
