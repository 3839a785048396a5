/*
 * Breaks text into positioned lines of single-font runs that can be measured and rendered one by
 * one. Layout splits the text into paragraphs, wraps each in logical order and has ShapeLine turn
 * every line into runs in visual order. ShapeLine picks a font per character, groups neighbours
 * that share one and measures each group. Once the lines are known, Layout derives a common line
 * height from the fonts used and places lines and runs in the text box.
 */
#include "engine/render/text_shaper.hpp"

#include <fribidi.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.hpp"
#include "engine/render/utf8.hpp"

namespace vora {
namespace {

// Marks a character whose font is still undecided; it is never a valid index.
constexpr std::size_t kNoFont = static_cast<std::size_t>(-1);

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsHebrew(char32_t c) {
    return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F);
}

// Letters and digits pick their font by coverage; spaces, punctuation and combining marks follow
// their neighbours so a run is not cut into pieces at every space.
bool PicksOwnFont(char32_t c) {
    const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
    return FRIBIDI_IS_STRONG(type) || FRIBIDI_IS_NUMBER(type);
}

bool IsHan(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The first character of a recognised script decides for the whole piece, so kanji followed by
// hiragana counts as Hani. Digits, spaces and Latin letters are passed over, and a piece with
// nothing else is Latn.
std::string ScriptOf(std::u32string_view text) {
    for (char32_t c : text) {
        if (IsArabic(c)) return "Arab";
        if (IsHebrew(c)) return "Hebr";
        if (c >= 0x3040 && c <= 0x309F) return "Hira";
        if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
            return "Hang";
        if (IsHan(c)) return "Hani";
        if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
    }
    return "Latn";
}

// Closing punctuation and small kana never begin a line (the Japanese and Chinese line-breaking
// rules); a cut before one moves the character ahead of it to the next line too.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?:;)]}、。，．！？：；）」』】〕〉》〙〗ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsSpace(char32_t c) {
    return c == U' ';
}

// Paragraphs of the text: split at '\n', with '\r' dropped and tabs shown as spaces.
std::vector<std::u32string> Paragraphs(std::string_view text) {
    // Starting with one paragraph means that empty text still yields a blank line, and text ending
    // in '\n' gets a blank last line.
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else if (c == U'\r') {
            continue;
        } else {
            paragraphs.back().push_back(c == U'\t' ? U' ' : c);
        }
    }
    return paragraphs;
}

}  // namespace

// Changes the font object itself, so it has to run before each measurement and each rendering; the
// two agree on width only with the same settings.
void TextShaper::Prepare(TTF_Font* font, const ShapedRun& run) {
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script.c_str());
}

// A missing font, an empty text or a failed measurement counts as width 0, and the rasteriser
// skips such runs.
int TextShaper::RunWidth(const ShapedRun& run, int pixelSize) {
    TTF_Font* font = fonts_.Font(run.font, pixelSize);
    if (!font || run.text.empty()) return 0;
    Prepare(font, run);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// `begin` and `end` index characters of the paragraph, not bytes. The runs come back from left to
// right as displayed, with x counted from the line's left edge.
std::vector<ShapedRun> TextShaper::ShapeLine(const BidiParagraph& paragraph, std::size_t begin,
                                             std::size_t end, int pixelSize) {
    const std::u32string& text = paragraph.Text();
    std::vector<ShapedRun> line;
    int x = 0;
    for (const BidiRun& run : paragraph.VisualRuns(begin, end)) {
        // Font per character: own choice for letters and digits, then neighbours for the rest.
        const std::size_t n = run.end - run.begin;
        // Fonts are chosen in two passes, because characters without a choice of their own need to
        // see the fonts on both sides.
        std::vector<std::size_t> font(n, kNoFont);
        for (std::size_t i = 0; i < n; ++i) {
            if (PicksOwnFont(text[run.begin + i])) font[i] = fonts_.FontFor(text[run.begin + i], pixelSize);
        }
        // Going forward, the previous character is already settled, so a font carries across
        // several spaces or marks in a row. In "Hi, you" the comma and the space take the font of
        // "i" if it has them.
        for (std::size_t i = 0; i < n; ++i) {
            if (font[i] != kNoFont) continue;
            const char32_t c = text[run.begin + i];
            std::size_t next = kNoFont;
            for (std::size_t k = i + 1; k < n && next == kNoFont; ++k) next = font[k];
            const std::size_t previous = i > 0 ? font[i - 1] : kNoFont;
            // The font before wins over the one after, but either must provide the character;
            // failing both, the chain is asked for a font as it is for letters.
            if (previous != kNoFont && fonts_.Provides(previous, c, pixelSize)) {
                font[i] = previous;
            } else if (next != kNoFont && fonts_.Provides(next, c, pixelSize)) {
                font[i] = next;
            } else {
                font[i] = fonts_.FontFor(c, pixelSize);
            }
        }
        // Pieces of one font in logical order; a right-to-left run shows them last to first.
        std::vector<ShapedRun> pieces;
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i + 1;
            while (j < n && font[j] == font[i]) ++j;
            const std::u32string_view piece(text.data() + run.begin + i, j - i);
            pieces.push_back({EncodeUtf8(piece), font[i], ScriptOf(piece), run.Rtl(), 0, 0, 0});
            i = j;
        }
        if (run.Rtl()) std::reverse(pieces.begin(), pieces.end());
        for (ShapedRun& piece : pieces) {
            // Pieces are laid end to end: widths 30 and 12 are placed at 0 and 30.
            piece.x = x;
            piece.width = RunWidth(piece, pixelSize);
            x += piece.width;
            line.push_back(std::move(piece));
        }
    }
    return line;
}

int TextShaper::LineWidth(const BidiParagraph& paragraph, std::size_t begin, std::size_t end, int pixelSize) {
    int width = 0;
    for (const ShapedRun& run : ShapeLine(paragraph, begin, end, pixelSize)) width += run.width;
    return width;
}

TextLayout TextShaper::Layout(std::string_view text, const TextStyle& style) {
    const int size = style.pixelSize;
    if (size <= 0 || size > 2048) throw ArgumentError("[Render] Bad text size " + std::to_string(size));
    TextLayout layout;
    layout.pixelSize = size;

    for (std::u32string& content : Paragraphs(text)) {
        const BidiParagraph paragraph(std::move(content), style.direction);
        const std::u32string& t = paragraph.Text();
        const std::size_t n = t.size();
        auto addLine = [&](std::size_t begin, std::size_t end) {
            TextLine line;
            line.rtl = paragraph.Rtl();
            line.runs = ShapeLine(paragraph, begin, end, size);
            for (const ShapedRun& run : line.runs) line.width += run.width;
            layout.lines.push_back(std::move(line));
        };
        // Without wrapping, the paragraph is one line. An empty paragraph also adds a line, so
        // blank lines take up height.
        if (style.wrapWidth <= 0 || n == 0) {
            addLine(0, n);
            continue;
        }
        // Greedy wrapping at spaces in logical order; each candidate line is measured as shaped, since
        // joined Arabic is narrower than its letters added up. A word wider than the box is cut.
        std::size_t start = 0;
        while (start < n) {
            // `best` is where the search for the next line resumes and `bestEnd` is where this
            // line's visible text ends. They differ when spaces follow the last word that fits.
            // Candidates end at 1 or later, so 0 means that nothing fitted.
            std::size_t best = 0;
            std::size_t bestEnd = 0;
            for (std::size_t e = start + 1; e <= n; ++e) {
                if (e < n && !IsSpace(t[e])) continue;
                std::size_t trimmed = e;
                while (trimmed > start && IsSpace(t[trimmed - 1])) --trimmed;
                if (trimmed == start) continue;
                // The first candidate that is too wide ends the search, leaving the last one that
                // fitted.
                if (LineWidth(paragraph, start, trimmed, size) > style.wrapWidth) break;
                best = e;
                bestEnd = trimmed;
            }
            if (best == 0) {
                std::size_t wordEnd = start;
                while (wordEnd < n && !IsSpace(t[wordEnd])) ++wordEnd;
                // Binary search for the longest prefix that fits. It starts at 1, so at least one
                // character is placed and the loop advances even in a box narrower than a glyph.
                std::size_t lo = 1;
                std::size_t hi = wordEnd - start;
                while (lo < hi) {
                    // Rounding up is what lets the search finish: with 3 and 4 left it tries 4,
                    // whereas rounding down would try 3 again and never move.
                    const std::size_t mid = (lo + hi + 1) / 2;
                    if (LineWidth(paragraph, start, start + mid, size) <= style.wrapWidth)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                while (lo > 1 && start + lo < wordEnd && NoLineStart(t[start + lo])) --lo;
                best = bestEnd = start + lo;
            }
            addLine(start, bestEnd);
            start = best;
            while (start < n && IsSpace(t[start])) ++start;
        }
    }

    // One line height for the whole text, from the fonts it uses, so mixed lines are spaced evenly.
    int ascent = 0;
    int descent = 0;
    auto takeMetrics = [&](std::size_t index) {
        if (TTF_Font* font = fonts_.Font(index, size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number, so it is negated: ascent 20 and
            // descent -5 make a line height of 25.
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    };
    for (const TextLine& line : layout.lines) {
        for (const ShapedRun& run : line.runs) takeMetrics(run.font);
    }
    // Text without usable runs, such as an empty string, takes its height from the font for a
    // space.
    if (ascent == 0 && descent == 0) takeMetrics(fonts_.FontFor(U' ', size));
    layout.ascent = ascent;
    layout.lineHeight = ascent + descent;
    // The distance between line tops, at least one pixel. A height of 25 with spacing 1.2 gives
    // 30.
    const int advance = std::max(1, static_cast<int>(std::lround(layout.lineHeight * style.lineSpacing)));

    // With wrapping, the box is at least as wide as the wrap width even if the lines are shorter,
    // and a line that is still wider enlarges it.
    int width = std::max(style.wrapWidth, 0);
    for (const TextLine& line : layout.lines) width = std::max(width, line.width);
    layout.width = width;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.y = static_cast<int>(i) * advance;
        // Left and Right are meant literally: a right-to-left line is not switched to the other
        // side. Centring a 120-wide line in a 200-wide box puts it at 40.
        switch (style.align) {
            case TextAlign::Left:
                line.x = 0;
                break;
            case TextAlign::Center:
                line.x = (width - line.width) / 2;
                break;
            case TextAlign::Right:
                line.x = width - line.width;
                break;
        }
        for (ShapedRun& run : line.runs) {
            // Moves runs with a smaller ascent down so that all share one baseline: with a common
            // ascent of 20, a font with 16 starts at 4.
            if (TTF_Font* font = fonts_.Font(run.font, size)) run.y = ascent - TTF_FontAscent(font);
        }
    }
    // Spacing counts only between lines: three lines with advance 30 and height 25 take 2 * 30 +
    // 25 = 85.
    layout.height =
        layout.lines.empty() ? 0 : static_cast<int>(layout.lines.size() - 1) * advance + layout.lineHeight;
    return layout;
}

}  // namespace vora
