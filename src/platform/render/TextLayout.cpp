#include "platform/render/TextLayout.h"

#include <algorithm>

namespace Tallgrass::Engine {
namespace {

// Measuring sums the widths of words and gaps, which can differ from the whole run by a
// hair; a line that overshoots its box by less than this still fits.
constexpr float Tolerance = 0.5f;
// Halvings of the gap between a size that fits and one that does not.
constexpr int FitSteps = 12;

}  // namespace

// Words in text order; an empty paragraph (two '\n' in a row) is a word of no letters.
void TextLayouter::MeasureWords(std::string_view text, bool bold) {
    words.clear();
    std::size_t i = 0;
    bool paragraphStart = true;
    while (i < text.size()) {
        const std::size_t gapStart = i;
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t begin = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
        if (i > begin) {
            const float gap = paragraphStart ? 0 : metrics.Width(text.substr(gapStart, begin - gapStart), bold);
            words.push_back({begin, i, metrics.Width(text.substr(begin, i - begin), bold), gap, paragraphStart});
            paragraphStart = false;
        }
        if (i < text.size() && text[i] == '\n') {
            if (paragraphStart) words.push_back({i, i, 0, 0, true});
            paragraphStart = true;
            ++i;
        }
    }
}

// Greedy: each line takes words while they fit in the box's width.
TextLayouter::Breaking TextLayouter::Break(const TextBox& box, float size) {
    const float outline = 2 * box.outline / box.fontSize;
    const float limit = box.width > 0 ? (box.width + Tolerance) / size - outline : 1e30f;
    lines.clear();
    float width = 0;
    Breaking result;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const Word& word = words[w];
        if (word.startsParagraph || (box.wrap && width + word.gapBefore + word.width > limit)) {
            lines.push_back({w, w});
            width = word.width;
        } else {
            lines.back().last = w;
            width += word.gapBefore + word.width;
        }
        result.widest = std::max(result.widest, width);
    }
    // The block reaches from its first line's tall letters to its last line's hanging
    // ones, and its outline beyond them.
    result.lineCount = lines.size();
    result.widest += outline;
    const float lastTop = static_cast<float>(lines.size() - 1) * lineSpacing;
    result.ink = {letters.top - outline / 2, lastTop + letters.bottom + outline / 2};
    return result;
}

bool TextLayouter::Fits(const Breaking& breaking, float size, const TextBox& box) const {
    if (box.width > 0 && breaking.widest * size > box.width + Tolerance) return false;
    if (box.height <= 0) return true;
    // Where the lines' top stands in the box, as the alignment puts it. At the edge a text
    // is aligned to, what its letters and outline reach past the lines' own box does so at
    // every size: shrinking would not help, and that edge is not asked.
    const float height = static_cast<float>(breaking.lineCount) * lineSpacing * size;
    float top = 0;
    if (box.vertical == VerticalAlign::Middle) top = (box.height - height) / 2;
    if (box.vertical == VerticalAlign::Bottom) top = box.height - height;
    const bool topFits = box.vertical == VerticalAlign::Top || top + breaking.ink.top * size >= -Tolerance;
    const bool bottomFits = box.vertical == VerticalAlign::Bottom || top + breaking.ink.bottom * size <= box.height + Tolerance;
    return topFits && bottomFits;
}

TextLayout TextLayouter::LayOut(std::string_view text, const TextBox& box) {
    TextLayout layout;
    if (box.fontSize <= 0) return layout;
    MeasureWords(text, box.bold);
    if (words.empty()) return layout;
    lineSpacing = metrics.LineSpacing(box.bold);
    letters = metrics.Letters(box.bold);

    float size = box.fontSize;
    Breaking breaking = Break(box, size);
    if (!Fits(breaking, size, box)) {
        float fits = box.fontSize * SmallestFit, fails = box.fontSize;
        for (int step = 0; step < FitSteps; ++step) {
            const float middle = (fits + fails) / 2;
            if (Fits(Break(box, middle), middle, box))
                fits = middle;
            else
                fails = middle;
        }
        size = fits;
        breaking = Break(box, size);
    }

    for (const Line& line : lines) {
        if (layout.lineCount > 0) layout.lines += '\n';
        const Word& first = words[line.first];
        layout.lines.append(text.substr(first.begin, words[line.last].end - first.begin));
        ++layout.lineCount;
    }
    layout.fontSize = size;
    layout.width = breaking.widest * size;
    layout.height = static_cast<float>(layout.lineCount) * lineSpacing * size;
    layout.inkTop = breaking.ink.top * size;
    layout.inkBottom = breaking.ink.bottom * size;
    return layout;
}

}  // namespace Tallgrass::Engine
