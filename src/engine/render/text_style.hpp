#pragma once
// How a text is laid out and coloured.
#include <string>

#include "engine/render/bidi_paragraph.hpp"
#include "engine/render/color.hpp"

namespace vora {

/// Placement of each line inside the text box.
enum class TextAlign { Left, Center, Right };

/// Layout and colour of one text.
struct TextStyle {
    /// Em size in pixels.
    int pixelSize = 32;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    /// Lines break where the Unicode line breaking rules allow, balanced to fit this width in pixels;
    /// 0 keeps every paragraph on one line.
    int wrapWidth = 0;
    /// Direction of each paragraph; Auto follows its first strong character.
    TextDirection direction = TextDirection::Auto;
    /// Line advance as a multiple of the line height.
    float lineSpacing = 1.0f;
    /// A font file by name ("NotoSansThai-Bold.ttf", FontChain::Named) that draws every letter it has,
    /// the chain the rest; empty: the chain alone.
    std::string font{};
};

}  // namespace vora
