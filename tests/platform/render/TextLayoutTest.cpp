#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace {

using namespace Tallgrass::Engine;

// Every byte is half as wide as the font is tall (a little less when regular); lines
// are 1.25 sizes apart; letters reach from a quarter of the line down to 0.2 below its
// baseline at 1.0.
class HalfEmMetrics final : public ITextMetrics {
public:
    float Width(std::string_view text, bool bold) override {
        return static_cast<float>(text.size()) * (bold ? 0.5f : 0.45f);
    }
    float LineSpacing(bool /*bold*/) override { return 1.25f; }
    Reach Letters(bool /*bold*/) override { return {0.25f, 1.2f}; }
};

// The letters stand inside the box where its alignment puts the lines.
void ExpectInside(const TextLayout& layout, const TextBox& box) {
    EXPECT_LE(layout.width, box.width + 0.5f);
    if (box.height <= 0) return;
    float top = 0;
    if (box.vertical == VerticalAlign::Middle) top = (box.height - layout.height) / 2;
    if (box.vertical == VerticalAlign::Bottom) top = box.height - layout.height;
    if (box.vertical != VerticalAlign::Top) {
        EXPECT_GE(top + layout.inkTop, -0.5f);
    }
    if (box.vertical != VerticalAlign::Bottom) {
        EXPECT_LE(top + layout.inkBottom, box.height + 0.5f);
    }
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

struct Case {
    const char* what;
    const char* text;
    TextBox box;
    const char* lines;
    float fontSize;
};

TEST(TextLayoutTest, LinesBreakBetweenWordsAndAtNewlines) {
    // At size 10 a letter is 5 units wide.
    const Case cases[] = {
        {"fits on one line", "aaa bbb", {10, true, true, 40, 0}, "aaa bbb", 10},
        {"the third word goes down", "aaa bbb ccc", {10, true, true, 40, 0}, "aaa bbb\nccc", 10},
        {"spaces at a break are dropped", "aaa    bbb", {10, true, true, 20, 0}, "aaa\nbbb", 10},
        {"spaces inside a line are kept", "a  b", {10, true, true, 100, 0}, "a  b", 10},
        {"newlines are kept", "a\nb c", {10, true, true, 100, 0}, "a\nb c", 10},
        {"an empty line is kept", "a\n\nb", {10, true, true, 100, 0}, "a\n\nb", 10},
        {"no wrapping keeps one line", "aaa bbb ccc", {10, true, false, 1000, 0}, "aaa bbb ccc", 10},
        {"an unbounded box never wraps", "aaa bbb ccc", {10, true, true, 0, 0}, "aaa bbb ccc", 10},
        {"a word exactly as wide as the box", "abcd", {10, true, true, 20, 0}, "abcd", 10},
        {"bold letters are measured bold", "aaaa bbbb", {10, true, true, 42, 0}, "aaaa\nbbbb", 10},
        {"regular letters are measured regular", "aaaa bbbb", {10, false, true, 42, 0}, "aaaa bbbb", 10},
        // Half a unit of slack is allowed for measuring a line by its words.
        {"a word wider than the box shrinks, whole", "abcdefghij", {10, true, true, 24.5f, 0}, "abcdefghij", 5},
        {"a line too wide without wrapping shrinks", "aaa bbb", {10, true, false, 17, 0}, "aaa bbb", 5},
    };
    HalfEmMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = LayOutText(c.text, c.box, metrics);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_NEAR(layout.fontSize, c.fontSize, 0.01f);
    }
}

TEST(TextLayoutTest, TextsTooLargeForTheirBoxShrinkUntilTheyFitWithoutSplittingAWord) {
    struct Fit {
        const char* what;
        const char* text;
        TextBox box;
    };
    const Fit fits[] = {
        {"too many lines for the height", "aa bb cc dd ee", {20, true, true, 45, 60}},
        {"a long word among short ones", "a GeneratorClick b", {46, true, true, 300, 0}},
        {"two lines in a one-line button", "Upgrade x10", {46, true, true, 200, 80}},
        {"a paragraph in a small card", "Wrapped text stays inside its box and keeps to the centre.", {36, false, true, 220, 110}},
        {"newlines that overflow the height", "a\nb\nc\nd", {40, true, true, 400, 120}},
        {"a label at the top of a low box", "gap", {40, true, true, 400, 44, VerticalAlign::Top}},
        {"a label at the bottom of a low box", "AAA", {40, true, true, 400, 34, VerticalAlign::Bottom}},
        {"an outline wider than the box", "aaaa", {10, true, true, 20, 0, VerticalAlign::Middle, 2}},
    };
    HalfEmMetrics metrics;
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.what);
        const TextLayout layout = LayOutText(f.text, f.box, metrics);
        EXPECT_LT(layout.fontSize, f.box.fontSize);
        EXPECT_GT(layout.fontSize, f.box.fontSize * SmallestFit);
        ExpectInside(layout, f.box);
        // Every word is still there, whole and in order.
        EXPECT_EQ(WordsOf(layout.lines), WordsOf(f.text));
        // The largest size that fits: a little larger would not.
        TextBox larger = f.box;
        larger.fontSize = layout.fontSize * 1.02f;
        larger.outline = f.box.outline * 1.02f * layout.fontSize / f.box.fontSize;
        EXPECT_LT(LayOutText(f.text, larger, metrics).fontSize, larger.fontSize);
    }
}

TEST(TextLayoutTest, OnlyTheLettersNeedRoomInTheBoxWhereTheAlignmentPutsThem) {
    // A 40 text's line is 50 tall; its letters reach from 10 to 48 below the line's top.
    // Half a unit of slack is allowed.
    struct Placement {
        VerticalAlign vertical;
        float height;
        float fontSize;
        float outline = 0;
    };
    const Placement placements[] = {
        {VerticalAlign::Top, 48, 40},          // from the box's top: 10 to 48
        {VerticalAlign::Top, 47, 39.58f},      // a unit short: the foot of a "g" would stick out
        {VerticalAlign::Bottom, 40, 40},       // the line's foot 10 below the box's: 2 to 40 above it
        {VerticalAlign::Middle, 46, 40},       // centred: 23 below the middle at the most
        {VerticalAlign::Middle, 36, 32.17f},
        // Set at the bottom, the outline under the letters reaches past the box at any
        // size: only the top is held.
        {VerticalAlign::Bottom, 46, 40, 5},
    };
    HalfEmMetrics metrics;
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(p.vertical) << " in " << p.height);
        const TextBox box{40, true, true, 400, p.height, p.vertical, p.outline};
        const TextLayout layout = LayOutText("aaa", box, metrics);
        EXPECT_NEAR(layout.fontSize, p.fontSize, 0.05f);
        ExpectInside(layout, box);
    }
    const TextLayout layout = LayOutText("aaa", {40, true, true, 400, 0}, metrics);
    EXPECT_FLOAT_EQ(layout.inkTop, 10);
    EXPECT_FLOAT_EQ(layout.inkBottom, 48);
}

TEST(TextLayoutTest, AHopelessFitStopsAtTheSmallestShareAndOverflows) {
    HalfEmMetrics metrics;
    const TextLayout layout = LayOutText("Supercalifragilistic", {40, true, true, 10, 0}, metrics);
    EXPECT_FLOAT_EQ(layout.fontSize, 40 * SmallestFit);
    EXPECT_EQ(layout.lines, "Supercalifragilistic");
    EXPECT_GT(layout.width, 10);
}

TEST(TextLayoutTest, NothingToDrawGivesNoLines) {
    HalfEmMetrics metrics;
    for (const char* text : {"", "   "}) {
        SCOPED_TRACE(text);
        const TextLayout layout = LayOutText(text, {40, true, true, 100, 100}, metrics);
        EXPECT_EQ(layout.lineCount, 0);
        EXPECT_EQ(layout.lines, "");
    }
    EXPECT_EQ(LayOutText("word", {0, true, true, 100, 100}, metrics).lineCount, 0);
}

TEST(TextLayoutTest, TheSizeOfTheBlockIsItsWidestLineAndItsLines) {
    HalfEmMetrics metrics;
    const TextLayout layout = LayOutText("aaaa bb\ncc", {10, true, true, 30, 0}, metrics);
    EXPECT_EQ(layout.lines, "aaaa\nbb\ncc");
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_FLOAT_EQ(layout.width, 20);
    EXPECT_FLOAT_EQ(layout.height, 3 * 12.5f);
}

}  // namespace
