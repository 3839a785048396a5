#pragma once
// Lays text out in lines of shaped runs: paragraphs at '\n', lines broken where the Unicode line
// breaking rules allow (ICU) and balanced, bidirectional runs per line (FriBidi), one font of the
// fallback chain and one script per run, each run shaped by SDL_ttf (HarfBuzz) in its own direction and
// script so Arabic joins and reads right to left while numbers inside it keep their order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/bidi_paragraph.hpp"
#include "engine/render/font_chain.hpp"
#include "engine/render/text_style.hpp"

namespace vora {

/// A stretch of one direction, font and script, positioned in its line.
struct ShapedRun {
    /// UTF-8 in logical order; the shaper puts it in visual order.
    std::string text;
    std::size_t font = 0;
    /// ISO 15924 script tag handed to the shaper ("Arab", "Latn", ...).
    std::string script;
    bool rtl = false;
    /// Left edge relative to the line's left edge.
    int x = 0;
    /// Top relative to the line's top, so that every run sits on the line's baseline.
    int y = 0;
    int width = 0;
};

/// One laid-out line.
struct TextLine {
    /// Left to right as shown.
    std::vector<ShapedRun> runs;
    /// Position in the text box (alignment applied).
    int x = 0;
    int y = 0;
    int width = 0;
    /// Direction of the paragraph the line belongs to.
    bool rtl = false;
};

/// A whole text laid out in a box of width x height pixels.
struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int ascent = 0;
    int lineHeight = 0;
    int pixelSize = 0;
};

/// Turns text into positioned runs; keeps no state besides the fonts.
class TextShaper {
public:
    explicit TextShaper(FontChain& fonts) : fonts_(fonts) {}

    /// Lays out UTF-8 text (malformed bytes show as U+FFFD); ArgumentError for a bad pixel size.
    TextLayout Layout(std::string_view text, const TextStyle& style);
    /// Width in pixels of a shaped run.
    int RunWidth(const ShapedRun& run, int pixelSize);
    /// Sets a font's direction and script before measuring or drawing the run with it.
    static void Prepare(TTF_Font* font, const ShapedRun& run);

    FontChain& Fonts() { return fonts_; }

private:
    /// `preferred`: the font that draws every letter it has (FontChain::kNoFont: the chain alone).
    std::vector<ShapedRun> ShapeLine(const BidiParagraph& paragraph, std::size_t begin, std::size_t end,
                                     int pixelSize, std::size_t preferred);
    int LineWidth(const BidiParagraph& paragraph, std::size_t begin, std::size_t end, int pixelSize,
                  std::size_t preferred);
    /// Lines of a paragraph as [begin, end) in logical order, trailing spaces left out.
    std::vector<std::pair<std::size_t, std::size_t>> BreakLines(const BidiParagraph& paragraph, int wrapWidth,
                                                                int pixelSize, std::size_t preferred);

    FontChain& fonts_;
};

}  // namespace vora
