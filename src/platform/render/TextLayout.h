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
// box at its size shrinks until it does: its lines (and outline) no wider than the box,
// and its letters, from the top of the tall ones to the foot of the hanging ones, inside
// the box's height where its alignment puts them (a text set at the top or the bottom
// of its box is held only at the other edge). A word is never split.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextStyle.h"

namespace Tallgrass::Engine {

// How a run of text measures at font size 1: its width, the distance between lines,
// and how far letters reach down from the top of their line: from the top of the tall
// ones (capitals, "d") to the foot of those that hang ("g", "p"). Every text is fitted as
// if it had both, so that the names of a list come out the same size.
class ITextMetrics {
public:
    struct Reach {
        float top = 0, bottom = 0;
    };
    virtual ~ITextMetrics() = default;
    virtual float Width(std::string_view text, bool bold) = 0;
    virtual float LineSpacing(bool bold) = 0;
    virtual Reach Letters(bool bold) = 0;
};

struct TextBox {
    // Canvas units. A width or height of 0 leaves that direction unbounded.
    float fontSize = 48;
    bool bold = true;
    // Off: a line breaks only at '\n'; a line wider than the box shrinks the text.
    bool wrap = true;
    float width = 0;
    float height = 0;
    VerticalAlign vertical = VerticalAlign::Middle;
    // The outline's width at `fontSize`; it shrinks with the text.
    float outline = 0;
};

struct TextLayout {
    std::string lines;
    float fontSize = 0;
    int lineCount = 0;
    // The widest line, and the lines' boxes from the first's top to the last's bottom.
    float width = 0;
    float height = 0;
    // Where the letters reach, down from the top of the lines (outline included).
    float inkTop = 0, inkBottom = 0;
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
    // A breaking of the words at one size, at font size 1.
    struct Breaking {
        std::size_t lineCount = 0;
        float widest = 0;
        ITextMetrics::Reach ink;  // of the whole block, from its top
    };

    void MeasureWords(std::string_view text, bool bold);
    Breaking Break(const TextBox& box, float size);
    bool Fits(const Breaking& breaking, float size, const TextBox& box) const;

    ITextMetrics& metrics;
    std::vector<Word> words;
    std::vector<Line> lines;
    float lineSpacing = 1;
    ITextMetrics::Reach letters;
};

inline TextLayout LayOutText(std::string_view text, const TextBox& box, ITextMetrics& metrics) {
    return TextLayouter(metrics).LayOut(text, box);
}

}  // namespace Tallgrass::Engine
