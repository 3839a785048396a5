#include "engine/render/text_shaper.hpp"

#include <fribidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/error.hpp"
#include "engine/render/unicode_text.hpp"
#include "engine/render/utf8.hpp"

namespace vora {
namespace {

// Marks a character whose font is still undecided; it is never a valid index.
constexpr std::size_t kNoFont = static_cast<std::size_t>(-1);

// Letters and digits pick their font by coverage; spaces, punctuation and combining marks follow
// their neighbours so a run is not cut into pieces at every space.
bool PicksOwnFont(char32_t c) {
    const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
    return FRIBIDI_IS_STRONG(type) || FRIBIDI_IS_NUMBER(type);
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

std::vector<ShapedRun> TextShaper::ShapeLine(const BidiParagraph& paragraph, std::size_t begin,
                                             std::size_t end, int pixelSize, std::size_t preferred) {
    const std::u32string& text = paragraph.Text();
    std::vector<ShapedRun> line;
    int x = 0;
    for (const BidiRun& run : paragraph.VisualRuns(begin, end)) {
        // Font per character: own choice for letters and digits, then neighbours for the rest.
        const std::size_t n = run.end - run.begin;
        std::vector<std::size_t> font(n, kNoFont);
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t c = text[run.begin + i];
            if (!PicksOwnFont(c)) continue;
            font[i] = preferred != kNoFont && fonts_.Provides(preferred, c, pixelSize)
                          ? preferred
                          : fonts_.FontFor(c, pixelSize);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (font[i] != kNoFont) continue;
            const char32_t c = text[run.begin + i];
            std::size_t next = kNoFont;
            for (std::size_t k = i + 1; k < n && next == kNoFont; ++k) next = font[k];
            const std::size_t previous = i > 0 ? font[i - 1] : kNoFont;
            if (previous != kNoFont && fonts_.Provides(previous, c, pixelSize)) {
                font[i] = previous;
            } else if (next != kNoFont && fonts_.Provides(next, c, pixelSize)) {
                font[i] = next;
            } else {
                font[i] = fonts_.FontFor(c, pixelSize);
            }
        }
        // Pieces of one font and script in logical order; a right-to-left run shows them last to first.
        std::vector<ShapedRun> pieces;
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i + 1;
            while (j < n && font[j] == font[i]) ++j;
            const std::u32string_view piece(text.data() + run.begin + i, j - i);
            for (const ScriptRun& script : ScriptRuns(piece)) {
                const std::u32string_view part = piece.substr(script.begin, script.end - script.begin);
                pieces.push_back({EncodeUtf8(part), font[i], script.script, run.Rtl(), 0, 0, 0});
            }
            i = j;
        }
        if (run.Rtl()) std::reverse(pieces.begin(), pieces.end());
        for (ShapedRun& piece : pieces) {
            piece.x = x;
            piece.width = RunWidth(piece, pixelSize);
            x += piece.width;
            line.push_back(std::move(piece));
        }
    }
    return line;
}

int TextShaper::LineWidth(const BidiParagraph& paragraph, std::size_t begin, std::size_t end, int pixelSize,
                          std::size_t preferred) {
    int width = 0;
    for (const ShapedRun& run : ShapeLine(paragraph, begin, end, pixelSize, preferred)) width += run.width;
    return width;
}

std::vector<std::pair<std::size_t, std::size_t>> TextShaper::BreakLines(const BidiParagraph& paragraph,
                                                                        int wrapWidth, int pixelSize,
                                                                        std::size_t preferred) {
    const std::u32string& t = paragraph.Text();
    const std::vector<std::size_t> breaks = LineBreakPositions(t);
    // Widths of candidate lines, measured as shaped (joined Arabic is narrower than its letters
    // added up) and kept, since the balancing below tries the same lines again.
    std::map<std::pair<std::size_t, std::size_t>, int> widths;
    auto width = [&](std::size_t begin, std::size_t end) {
        const auto key = std::make_pair(begin, end);
        if (auto it = widths.find(key); it != widths.end()) return it->second;
        const int w = LineWidth(paragraph, begin, end, pixelSize, preferred);
        widths.emplace(key, w);
        return w;
    };
    auto trimmed = [&](std::size_t begin, std::size_t end) {
        while (end > begin && IsLineEndSpace(t[end - 1])) --end;
        return end;
    };
    using Lines = std::vector<std::pair<std::size_t, std::size_t>>;
    // Greedy filling at the break positions up to `limit` pixels; `cut` tells whether a stretch without
    // a break position was wider than the limit.
    auto fill = [&](int limit, bool& cut) {
        Lines lines;
        cut = false;
        std::size_t start = 0;
        std::size_t k = 0;  // first break position after `start`
        while (start < t.size()) {
            while (k < breaks.size() && breaks[k] <= start) ++k;
            std::size_t next = start;
            std::size_t end = start;
            for (std::size_t b = k; b < breaks.size(); ++b) {
                const std::size_t e = trimmed(start, breaks[b]);
                if (e == start) {  // only spaces so far
                    next = breaks[b];
                    end = e;
                    continue;
                }
                if (width(start, e) > limit) break;
                next = breaks[b];
                end = e;
            }
            if (end == start) {
                // Wider than the box without a break position: cut at the last character that fits.
                cut = true;
                const std::size_t stretchEnd = k < breaks.size() ? breaks[k] : t.size();
                const std::u32string_view stretch(t.data() + start, stretchEnd - start);
                std::size_t fit = 0;
                for (std::size_t boundary : CharacterBoundaries(stretch)) {
                    if (fit != 0 && width(start, start + boundary) > limit) break;
                    fit = boundary;
                }
                next = start + fit;
                end = trimmed(start, next);
                if (end == start) end = next;
            }
            lines.emplace_back(start, end);
            start = next;
            while (start < t.size() && IsLineEndSpace(t[start])) ++start;
        }
        return lines;
    };
    bool cut = false;
    Lines lines = fill(wrapWidth, cut);
    if (lines.size() < 2 || cut) return lines;
    // Balanced lines: as many as the greedy filling needs, chosen so that the lines are about as long
    // as each other (the squared room left in each, the last one included, so no short word or lone
    // syllable and its full stop sits under full lines). A break that is not after a space or a
    // punctuation mark (inside a phrase of Japanese, Chinese or Thai) costs a little more, so a
    // sentence breaks at its comma or stop when that is nearly as even.
    const std::size_t count = lines.size();
    std::vector<std::size_t> starts{0};
    starts.insert(starts.end(), breaks.begin(), breaks.end());
    const std::size_t last = starts.size() - 1;
    const double box = wrapWidth;
    const double weakBreak = box * box / 16.0;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // cost[m][j]: the cheapest m lines ending at starts[j]; from[m][j]: where the last of them began.
    std::vector<std::vector<double>> cost(count + 1, std::vector<double>(starts.size(), kNone));
    std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(starts.size(), 0));
    cost[0][0] = 0;
    for (std::size_t m = 0; m < count; ++m) {
        for (std::size_t i = 0; i < last; ++i) {
            if (cost[m][i] == kNone) continue;
            std::size_t begin = starts[i];
            while (begin < t.size() && IsLineEndSpace(t[begin])) ++begin;
            for (std::size_t j = i + 1; j <= last; ++j) {
                const std::size_t end = trimmed(begin, starts[j]);
                const int w = end > begin ? width(begin, end) : 0;
                if (w > wrapWidth) break;
                const double room = box - w;
                double c = cost[m][i] + room * room;
                if (j != last && !IsLineEndSpace(t[starts[j] - 1]) &&
                    !u_ispunct(static_cast<UChar32>(t[starts[j] - 1])))
                    c += weakBreak;
                if (c < cost[m + 1][j]) {
                    cost[m + 1][j] = c;
                    from[m + 1][j] = i;
                }
            }
        }
    }
    if (cost[count][last] == kNone) return lines;
    Lines balanced(count);
    for (std::size_t m = count, j = last; m > 0; --m) {
        const std::size_t i = from[m][j];
        std::size_t begin = starts[i];
        while (begin < t.size() && IsLineEndSpace(t[begin])) ++begin;
        balanced[m - 1] = {begin, trimmed(begin, starts[j])};
        j = i;
    }
    return balanced;
}

TextLayout TextShaper::Layout(std::string_view text, const TextStyle& style) {
    const int size = style.pixelSize;
    if (size <= 0 || size > 2048) throw ArgumentError("[Render] Bad text size " + std::to_string(size));
    TextLayout layout;
    layout.pixelSize = size;
    const std::size_t preferred = style.font.empty() ? kNoFont : fonts_.Named(style.font);

    for (std::u32string& content : Paragraphs(text)) {
        const BidiParagraph paragraph(std::move(content), style.direction);
        const std::u32string& t = paragraph.Text();
        const std::size_t n = t.size();
        auto addLine = [&](std::size_t begin, std::size_t end) {
            TextLine line;
            line.rtl = paragraph.Rtl();
            line.runs = ShapeLine(paragraph, begin, end, size, preferred);
            for (const ShapedRun& run : line.runs) line.width += run.width;
            layout.lines.push_back(std::move(line));
        };
        if (style.wrapWidth <= 0 || n == 0) {
            addLine(0, n);
            continue;
        }
        for (const auto& [begin, end] : BreakLines(paragraph, style.wrapWidth, size, preferred))
            addLine(begin, end);
    }

    // One line height for the whole text, from the fonts it uses, so mixed lines are spaced evenly.
    int ascent = 0;
    int descent = 0;
    auto takeMetrics = [&](std::size_t index) {
        if (TTF_Font* font = fonts_.Font(index, size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    };
    for (const TextLine& line : layout.lines) {
        for (const ShapedRun& run : line.runs) takeMetrics(run.font);
    }
    if (ascent == 0 && descent == 0) takeMetrics(fonts_.FontFor(U' ', size));
    layout.ascent = ascent;
    layout.lineHeight = ascent + descent;
    const int advance = std::max(1, static_cast<int>(std::lround(layout.lineHeight * style.lineSpacing)));

    int width = std::max(style.wrapWidth, 0);
    for (const TextLine& line : layout.lines) width = std::max(width, line.width);
    layout.width = width;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.y = static_cast<int>(i) * advance;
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
            if (TTF_Font* font = fonts_.Font(run.font, size)) run.y = ascent - TTF_FontAscent(font);
        }
    }
    layout.height =
        layout.lines.empty() ? 0 : static_cast<int>(layout.lines.size() - 1) * advance + layout.lineHeight;
    return layout;
}

}  // namespace vora
