#pragma once
// An interface text inside the element's rectangle: laid out by the render pass's TextRenderer
// (bidirectional text, shaping, fallback fonts), rasterised at the canvas's pixel density and kept
// as one texture until the string or its layout changes; colour and alpha changes reuse it.
#include <string>

#include "engine/render/text_renderer.hpp"
#include "engine/scene/graphic.hpp"

namespace vora {

/// Where the text block sits vertically inside the rectangle.
enum class VerticalAlign { Top, Middle, Bottom };

/// A string drawn inside the element's rectangle.
class UiText : public Graphic {
public:
    UiText() { raycastTarget = false; }
    explicit UiText(std::string value) : text(std::move(value)) { raycastTarget = false; }

    std::string text;
    /// Em size in canvas units.
    float fontSize = 40.0f;
    /// Placement of the lines and of the block inside the rectangle.
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    /// Wraps lines at spaces to the rectangle's width; otherwise each paragraph is one line.
    bool wrap = false;
    /// Lays paragraphs out right to left (Arabic); otherwise each follows its first strong letter.
    bool rightToLeft = false;
    float lineSpacing = 1.0f;
    /// A font file by name that draws every letter it has (TextStyle::font); empty: the font chain.
    std::string font;

    void DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) override;
    /// Pixel size of the texture drawn last (zero before the first draw).
    Size RenderedSize() const { return rendered_.size; }
    /// Times the text was rasterised (layout changes), for cache checks.
    int RenderCount() const { return renderCount_; }

private:
    RenderedText rendered_;
    std::string renderedText_;
    TextStyle renderedStyle_;
    TextRenderer* renderedBy_ = nullptr;
    int renderCount_ = 0;
    bool warned_ = false;
};

}  // namespace vora
