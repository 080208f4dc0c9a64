#pragma once

// TileGrid: a coarse grid of square tiles over a drawing target, one bit a tile. A frame
// marks the tiles its changed calls touch; the marked tiles come back as a few
// rectangles (runs along each row, runs of the same span in consecutive rows joined),
// in time linear in the tiles however many calls changed. The grid also answers whether
// a rectangle touches anything marked so far.
//
//   grid.Reset(targetRect);  grid.Mark(bounds);  grid.Touches(bounds);
//   grid.Rectangles(out);    // tile-aligned, clipped to the target

#include <cstdint>
#include <vector>

#include <SDL_rect.h>

namespace Tallgrass::Engine {

class TileGrid {
public:
    static constexpr int DefaultTileSize = 8;
    explicit TileGrid(int size = DefaultTileSize) : tileSize(size) {}

    // Every tile clear, over `area`; the storage is kept from frame to frame.
    void Reset(const SDL_Rect& area);
    const SDL_Rect& Area() const { return area; }

    void Mark(const SDL_Rect& r);
    // Marks every tile of the area.
    void MarkAll();
    // Whether any tile `r` touches is marked.
    bool Touches(const SDL_Rect& r) const;
    bool Empty() const { return !any; }

    // The marked tiles as rectangles; `out` is reused.
    void Rectangles(std::vector<SDL_Rect>& out) const;

private:
    struct Span {
        int first, last;  // tile columns
        int top;          // tile row it started in
    };
    // Tile rows and columns `r` covers; false when it misses the area.
    bool TilesOf(const SDL_Rect& r, int& column0, int& column1, int& row0, int& row1) const;
    SDL_Rect PixelsOf(int column0, int column1, int row0, int row1) const;
    // The first column at or after `from` whose tile is marked (or clear); `columns` if none.
    int NextTile(const std::uint64_t* line, int from, bool marked) const;

    int tileSize;
    SDL_Rect area{};
    int columns = 0, rows = 0, wordsPerRow = 0;
    bool any = false;
    std::vector<std::uint64_t> bits;
    mutable std::vector<Span> open, runs, still;
};

}  // namespace Tallgrass::Engine
