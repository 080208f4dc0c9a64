#pragma once

// TextLayout: a text broken into lines and fitted into its box in canvas units, so a
// label wraps and sits the same at every window size; only the rasterisation that
// follows depends on the window's pixels.
//
//   TextLayout layout = LayOutText("Wrapped text", {48, true, true, 400, 120}, metrics);
//   layout.lines;     // "Wrapped\ntext": what to rasterise, '\n' between lines
//   layout.fontSize;  // 48, or less when the text had to shrink to fit
//
// Lines break only between words (at spaces) and at '\n'. A text that does not fit its
// box at its size (a word wider than the box, or more lines than the box is tall) is
// shrunk until it fits; a word is never split.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tallgrass::Engine {

// How wide a run of text is and how far apart its lines are, at font size 1.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual float Width(std::string_view text, bool bold) = 0;
    virtual float LineSpacing(bool bold) = 0;
};

struct TextBox {
    // Canvas units. A width or height of 0 leaves that direction unbounded.
    float fontSize = 48;
    bool bold = true;
    // Off: a line breaks only at '\n'; a line wider than the box shrinks the text.
    bool wrap = true;
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::string lines;
    float fontSize = 0;
    int lineCount = 0;
    // The widest line, and the lines from the first's top to the last's bottom.
    float width = 0;
    float height = 0;
};

// The smallest share of its size a text shrinks to; what does not fit even then overflows.
inline constexpr float SmallestFit = 0.25f;

// Lays texts out one after the other, keeping its working space between them.
class TextLayouter {
public:
    explicit TextLayouter(ITextMetrics& measure) : metrics(measure) {}
    TextLayout LayOut(std::string_view text, const TextBox& box);

private:
    struct Word {
        std::size_t begin, end;
        // At font size 1: the word, and the spaces before it on its line.
        float width, gapBefore;
        bool startsParagraph;
    };
    struct Line {
        std::size_t first, last;  // words
    };

    void MeasureWords(std::string_view text, bool bold);
    // Breaks the words into `lines` for `size`; the widest line, at font size 1.
    float Break(const TextBox& box, float size);
    bool Fits(float widest, float size, const TextBox& box) const;

    ITextMetrics& metrics;
    std::vector<Word> words;
    std::vector<Line> lines;
    float lineSpacing = 1;
};

inline TextLayout LayOutText(std::string_view text, const TextBox& box, ITextMetrics& metrics) {
    return TextLayouter(metrics).LayOut(text, box);
}

}  // namespace Tallgrass::Engine
