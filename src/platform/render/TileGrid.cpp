/*
 * Stores one bit per square tile in rows of 64-bit words, so marking and testing a pixel rectangle
 * handles up to 64 tiles at once. Reset must come first: it sizes the bits that Mark sets and that
 * Touches and Rectangles read. Mark and Touches clip through TilesOf, while Rectangles finds runs
 * with NextTile and turns joined spans back into pixels with PixelsOf.
 */
#include "platform/render/TileGrid.h"

#include <algorithm>
#include <bit>

namespace Tallgrass::Engine {
namespace {

constexpr int WordBits = 64;

// Bits first..last (inclusive) of one word, both within it.
std::uint64_t BitRange(int first, int last) {
    // Shifting a 64-bit value by 64 is undefined, so a range ending at bit 63 takes all ones
    // instead. For first 2 and last 4, 11111 without 11 leaves 11100 in binary.
    const std::uint64_t upTo = last == WordBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}

}  // namespace

int TileGrid::NextTile(const std::uint64_t* line, int from, bool marked) const {
    if (from >= columns) return columns;
    int word = from / WordBits;
    // Inverting the word turns a search for a clear tile into one for a set bit; the shift drops
    // the columns before `from`.
    std::uint64_t w = (marked ? line[word] : ~line[word]) & (~std::uint64_t{0} << (from % WordBits));
    while (w == 0) {
        if (++word >= wordsPerRow) return columns;
        w = marked ? line[word] : ~line[word];
    }
    return std::min(columns, word * WordBits + std::countr_zero(w));
}

void TileGrid::Reset(const SDL_Rect& target) {
    area = target;
    // Rounds up, so a target 20 pixels wide with 8-pixel tiles gets 3 columns, the last one partly
    // outside.
    columns = std::max(0, (target.w + tileSize - 1) / tileSize);
    rows = std::max(0, (target.h + tileSize - 1) / tileSize);
    wordsPerRow = (columns + WordBits - 1) / WordBits;
    bits.assign(static_cast<std::size_t>(wordsPerRow) * static_cast<std::size_t>(rows), 0);
    any = false;
}

bool TileGrid::TilesOf(const SDL_Rect& r, int& column0, int& column1, int& row0, int& row1) const {
    const int x0 = std::max(r.x, area.x) - area.x, y0 = std::max(r.y, area.y) - area.y;
    const int x1 = std::min(r.x + r.w, area.x + area.w) - area.x, y1 = std::min(r.y + r.h, area.y + area.h) - area.y;
    if (x1 <= x0 || y1 <= y0) return false;
    // x1 and y1 are exclusive, hence the -1: pixels 0 to 16 cover 8-pixel tiles 0 and 1, not 2.
    column0 = x0 / tileSize, column1 = (x1 - 1) / tileSize;
    row0 = y0 / tileSize, row1 = (y1 - 1) / tileSize;
    return true;
}

SDL_Rect TileGrid::PixelsOf(int column0, int column1, int row0, int row1) const {
    const int x0 = area.x + column0 * tileSize, y0 = area.y + row0 * tileSize;
    // Cuts a partial last tile back to the area's edge.
    const int x1 = std::min(area.x + (column1 + 1) * tileSize, area.x + area.w);
    const int y1 = std::min(area.y + (row1 + 1) * tileSize, area.y + area.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void TileGrid::Mark(const SDL_Rect& r) {
    int column0, column1, row0, row1;
    if (!TilesOf(r, column0, column1, row0, row1)) return;
    any = true;
    const int word0 = column0 / WordBits, word1 = column1 / WordBits;
    for (int row = row0; row <= row1; ++row) {
        std::uint64_t* line = &bits[static_cast<std::size_t>(row * wordsPerRow)];
        // Only the end words are partial: columns 60 to 130 set bits 60-63 of word 0, all of word
        // 1 and bits 0-2 of word 2.
        for (int word = word0; word <= word1; ++word)
            line[word] |= BitRange(word == word0 ? column0 % WordBits : 0, word == word1 ? column1 % WordBits : WordBits - 1);
    }
}

void TileGrid::MarkAll() { Mark(area); }

bool TileGrid::Touches(const SDL_Rect& r) const {
    int column0, column1, row0, row1;
    if (!any || !TilesOf(r, column0, column1, row0, row1)) return false;
    const int word0 = column0 / WordBits, word1 = column1 / WordBits;
    for (int row = row0; row <= row1; ++row) {
        const std::uint64_t* line = &bits[static_cast<std::size_t>(row * wordsPerRow)];
        for (int word = word0; word <= word1; ++word)
            if (line[word] & BitRange(word == word0 ? column0 % WordBits : 0, word == word1 ? column1 % WordBits : WordBits - 1))
                return true;
    }
    return false;
}

void TileGrid::Rectangles(std::vector<SDL_Rect>& out) const {
    out.clear();
    if (!any) return;
    open.clear();
    // The extra pass at `rows` has no runs, so it closes and outputs every span still open.
    for (int row = 0; row <= rows; ++row) {
        // This row's runs of marked tiles, left to right (none past the last row).
        runs.clear();
        if (row < rows) {
            const std::uint64_t* line = &bits[static_cast<std::size_t>(row * wordsPerRow)];
            for (int column = NextTile(line, 0, true); column < columns;) {
                const int end = NextTile(line, column, false);
                runs.push_back({column, end - 1, row});
                column = NextTile(line, end, true);
            }
        }
        // A span open from the rows above goes on if this row has the same run; else it
        // is finished.
        still.clear();
        std::size_t k = 0;
        // Spans and runs are both ordered by first column, so `k` only moves forward.
        for (const Span& span : open) {
            while (k < runs.size() && runs[k].first < span.first) ++k;
            if (k < runs.size() && runs[k].first == span.first && runs[k].last == span.last) {
                still.push_back(span);
                runs[k].top = -1;  // taken
                ++k;
            } else {
                out.push_back(PixelsOf(span.first, span.last, span.top, row - 1));
            }
        }
        for (const Span& run : runs)
            if (run.top >= 0) still.push_back(run);
        // New runs were appended after the continued spans; the next row's matching needs them in
        // column order again.
        std::sort(still.begin(), still.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
        open.swap(still);
    }
}

}  // namespace Tallgrass::Engine
