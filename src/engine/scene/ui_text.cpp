/*
 * Draws a string as one textured quad, rendering the texture again only when the string, the
 * layout style or the text renderer differs from the last attempt. Layout is done in pixels, and
 * the resulting size is divided by the pixel density to place the quad in the element's own units.
 */
#include "engine/scene/ui_text.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {
namespace {

// Compares the style fields that DrawGraphic fills in; a new one set there must be added here, or
// changing it would keep the old texture.
bool SameLayout(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.align == b.align && a.wrapWidth == b.wrapWidth &&
           a.direction == b.direction && a.lineSpacing == b.lineSpacing && a.font == b.font;
}

}  // namespace

void UiText::DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) {
    // The negated comparison also turns away NaN.
    if (text.empty() || !(context.pixelsPerUnit > 0)) return;
    if (!context.text) {
        if (!warned_)
            Log::Warning("[Scene] No text renderer: text of '" + Object().Name() + "' is not drawn");
        warned_ = true;
        return;
    }
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize * context.pixelsPerUnit));
    style.align = alignment;
    // Zero stands for no wrapping, so a very narrow rectangle is raised to 1 pixel to keep
    // wrapping on.
    style.wrapWidth =
        wrap ? std::max(1, static_cast<int>(std::lround(rect.width * context.pixelsPerUnit))) : 0;
    style.direction = rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
    style.lineSpacing = lineSpacing;
    style.font = font;
    if (style.pixelSize <= 0) return;
    if (renderedBy_ != context.text || renderedText_ != text || !SameLayout(renderedStyle_, style)) {
        try {
            rendered_ = context.text->Render(text, style);
        } catch (const std::exception& e) {
            // A text that cannot be laid out must not stop the rest of the frame.
            Log::Error(std::string("[Scene] Text of '") + Object().Name() + "' cannot be drawn: " + e.what());
            rendered_ = {};
        }
        // Stored after a failure too, so a text that throws is not tried and logged again each
        // frame until something in it changes.
        renderedText_ = text;
        renderedStyle_ = style;
        renderedBy_ = context.text;
        ++renderCount_;
    }
    if (!rendered_.texture) return;
    const float w = static_cast<float>(rendered_.size.width) / context.pixelsPerUnit;
    const float h = static_cast<float>(rendered_.size.height) / context.pixelsPerUnit;
    float x = rect.x;
    if (alignment == TextAlign::Center) x = rect.Center().x - w / 2;
    if (alignment == TextAlign::Right) x = rect.XMax() - w;
    // y points up, so the top edge is YMax: with a rectangle from 0 to 100 and a block 40 high, y
    // is 60 for top, 30 for middle and 0 for bottom.
    float y = rect.YMax() - h;
    if (verticalAlignment == VerticalAlign::Middle) y = rect.Center().y - h / 2;
    if (verticalAlignment == VerticalAlign::Bottom) y = rect.y;
    context.DrawQuad(*rendered_.texture, matrix, {x, y, w, h}, color);
}

}  // namespace vora
