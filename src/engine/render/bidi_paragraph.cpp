#include "engine/render/bidi_paragraph.hpp"

#include <fribidi.h>

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {

static_assert(sizeof(FriBidiCharType) == sizeof(unsigned int));
static_assert(sizeof(FriBidiLevel) == sizeof(signed char));

BidiParagraph::BidiParagraph(std::u32string text, TextDirection direction) : text_(std::move(text)) {
    if (text_.size() > static_cast<std::size_t>(1) << 24) throw ArgumentError("[Render] Text too long");
    const auto length = static_cast<FriBidiStrIndex>(text_.size());
    std::vector<FriBidiChar> chars(text_.begin(), text_.end());
    types_.resize(text_.size());
    levels_.resize(text_.size());
    std::vector<FriBidiBracketType> brackets(text_.size());
    auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
    fribidi_get_bidi_types(chars.data(), length, types);
    fribidi_get_bracket_types(chars.data(), length, types, brackets.data());

    FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                    : FRIBIDI_PAR_ON;
    const FriBidiLevel result = fribidi_get_par_embedding_levels_ex(
        types, brackets.data(), length, &base, reinterpret_cast<FriBidiLevel*>(levels_.data()));
    rtl_ = FRIBIDI_IS_RTL(base);
    if (result == 0 && length > 0) {
        // Only an allocation failure gets here; show the text in paragraph order rather than not at all.
        std::fill(levels_.begin(), levels_.end(), static_cast<signed char>(rtl_ ? 1 : 0));
    }
}

std::vector<BidiRun> BidiParagraph::VisualRuns(std::size_t begin, std::size_t end) const {
    end = std::min(end, text_.size());
    std::vector<BidiRun> runs;
    if (begin >= end) return runs;

    std::vector<signed char> levels = levels_;
    std::vector<FriBidiStrIndex> map(text_.size());
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
    const FriBidiParType base = rtl_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // No flags: the runs are shaped in logical order afterwards, so marks must stay with their bases.
    const FriBidiLevel result =
        fribidi_reorder_line(0, reinterpret_cast<const FriBidiCharType*>(types_.data()),
                             static_cast<FriBidiStrIndex>(end - begin), static_cast<FriBidiStrIndex>(begin),
                             base, reinterpret_cast<FriBidiLevel*>(levels.data()), nullptr, map.data());
    if (result == 0) {
        // Allocation failure only: fall back to logical order.
        for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
    }

    // map[v] is the logical index shown at visual position v; a run is a stretch of one level whose
    // logical indices step by one (upwards left to right, downwards right to left).
    for (std::size_t v = begin; v < end; ++v) {
        const auto logical = static_cast<std::size_t>(map[v]);
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): an embedding level is a small number, not a character.
        const int level = levels[logical];
        if (!runs.empty()) {
            BidiRun& last = runs.back();
            if (last.level == level) {
                if (!last.Rtl() && logical == last.end) {
                    last.end = logical + 1;
                    continue;
                }
                if (last.Rtl() && logical + 1 == last.begin) {
                    last.begin = logical;
                    continue;
                }
            }
        }
        runs.push_back({logical, logical + 1, level});
    }
    return runs;
}

}  // namespace vora
