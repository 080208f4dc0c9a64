#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace {

using namespace Tallgrass::Engine;

// Every byte is half as wide as the font is tall; lines are 1.25 sizes apart.
class HalfEmMetrics final : public ITextMetrics {
public:
    float Width(std::string_view text, bool bold) override {
        return static_cast<float>(text.size()) * (bold ? 0.5f : 0.45f);
    }
    float LineSpacing(bool /*bold*/) override { return 1.25f; }
};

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
        {"two lines in a one-line button", "Upgrade x10", {46, true, true, 200, 96}},
        {"a paragraph in a small card", "Wrapped text stays inside its box and keeps to the centre.", {36, false, true, 220, 110}},
        {"newlines that overflow the height", "a\nb\nc\nd", {40, true, true, 400, 120}},
    };
    HalfEmMetrics metrics;
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.what);
        const TextLayout layout = LayOutText(f.text, f.box, metrics);
        EXPECT_LT(layout.fontSize, f.box.fontSize);
        EXPECT_GT(layout.fontSize, f.box.fontSize * SmallestFit);
        EXPECT_LE(layout.width, f.box.width + 0.5f);
        EXPECT_LE(layout.fontSize * (1 + (layout.lineCount - 1) * 1.25f), f.box.height > 0 ? f.box.height + 0.5f : 1e9f);
        // Every word is still there, whole and in order.
        EXPECT_EQ(WordsOf(layout.lines), WordsOf(f.text));
        // The largest size that fits: a little larger would not.
        const TextBox larger{layout.fontSize * 1.02f, f.box.bold, f.box.wrap, f.box.width, f.box.height};
        EXPECT_LT(LayOutText(f.text, larger, metrics).fontSize, larger.fontSize);
    }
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
