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
float TextLayouter::Break(const TextBox& box, float size) {
    const float limit = box.width > 0 ? (box.width + Tolerance) / size : 1e30f;
    lines.clear();
    float width = 0, widest = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const Word& word = words[w];
        if (word.startsParagraph || (box.wrap && width + word.gapBefore + word.width > limit)) {
            lines.push_back({w, w});
            width = word.width;
        } else {
            lines.back().last = w;
            width += word.gapBefore + word.width;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

bool TextLayouter::Fits(float widest, float size, const TextBox& box) const {
    if (box.width > 0 && widest * size > box.width + Tolerance) return false;
    const auto count = static_cast<float>(lines.size());
    // The first line counts as tall as the font: the space above and below its letters
    // may reach out of the box, as it does for any one-line label.
    return box.height <= 0 || size * (1 + (count - 1) * lineSpacing) <= box.height + Tolerance;
}

TextLayout TextLayouter::LayOut(std::string_view text, const TextBox& box) {
    TextLayout layout;
    if (box.fontSize <= 0) return layout;
    MeasureWords(text, box.bold);
    if (words.empty()) return layout;
    lineSpacing = metrics.LineSpacing(box.bold);

    float size = box.fontSize;
    float widest = Break(box, size);
    if (!Fits(widest, size, box)) {
        float fits = box.fontSize * SmallestFit, fails = box.fontSize;
        for (int step = 0; step < FitSteps; ++step) {
            const float middle = (fits + fails) / 2;
            if (Fits(Break(box, middle), middle, box))
                fits = middle;
            else
                fails = middle;
        }
        size = fits;
        widest = Break(box, size);
    }

    for (const Line& line : lines) {
        if (layout.lineCount > 0) layout.lines += '\n';
        const Word& first = words[line.first];
        layout.lines.append(text.substr(first.begin, words[line.last].end - first.begin));
        ++layout.lineCount;
    }
    layout.fontSize = size;
    layout.width = widest * size;
    layout.height = static_cast<float>(layout.lineCount) * lineSpacing * size;
    return layout;
}

}  // namespace Tallgrass::Engine
