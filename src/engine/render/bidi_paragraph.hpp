#pragma once
// One paragraph of text resolved by the Unicode bidirectional algorithm (FriBidi): embedding levels
// for the whole paragraph, then per line the directional runs in visual order.
#include <cstddef>
#include <string>
#include <vector>

namespace vora {

/// Paragraph direction: Auto takes it from the first strong character (left to right if none).
enum class TextDirection { Auto, LeftToRight, RightToLeft };

/// A maximal stretch of one embedding level: logical [begin, end) of the paragraph text.
struct BidiRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    int level = 0;
    /// Odd levels read right to left.
    bool Rtl() const { return (level & 1) != 0; }
};

/// Resolved levels of one paragraph (no line breaks inside).
class BidiParagraph {
public:
    BidiParagraph(std::u32string text, TextDirection direction);

    const std::u32string& Text() const { return text_; }
    /// The resolved paragraph direction.
    bool Rtl() const { return rtl_; }
    /// The runs of the line [begin, end), left to right as shown; trailing spaces take the paragraph level.
    std::vector<BidiRun> VisualRuns(std::size_t begin, std::size_t end) const;

private:
    std::u32string text_;
    std::vector<unsigned int> types_;
    std::vector<signed char> levels_;
    bool rtl_ = false;
};

}  // namespace vora
