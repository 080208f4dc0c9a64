// The tile grid keeps what a frame must draw again as whole tiles and hands it back as
// rectangles: they must cover every marked tile and nothing else, without overlapping.
#include "platform/render/TileGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tallgrass::Engine::TileGrid;

// Edges that only meet do not count: tiles 8 wide at x 0 and x 8 compare 8 < 8, which is false.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

TEST(TileGridTest, RectanglesCoverTheMarkedTilesExactlyAndDoNotOverlap) {
    const SDL_Rect area{0, 0, 540, 960};
    const struct {
        const char* name;
        std::vector<SDL_Rect> marks;
        // An upper bound rather than an exact count, so the grid may merge tiles in another way as
        // long as the result stays this compact.
        std::size_t maxRectangles;
    } cases[] = {
        {"one rectangle", {{100, 100, 40, 30}}, 1},
        {"two apart", {{0, 0, 5, 5}, {500, 900, 60, 80}}, 2},
        {"overlapping into an L", {{16, 16, 64, 16}, {16, 16, 16, 64}}, 2},
        {"a ring", {{32, 32, 96, 8}, {32, 120, 96, 8}, {32, 32, 8, 96}, {120, 32, 8, 96}}, 4},
        {"past every edge", {{-50, -50, 700, 20}, {530, 950, 100, 100}}, 2},
        {"the whole area", {{0, 0, 540, 960}}, 1},
        {"a diagonal", {{0, 0, 9, 9}, {8, 8, 9, 9}, {16, 16, 9, 9}, {24, 24, 9, 9}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileGrid grid(8);
        grid.Reset(area);
        for (const SDL_Rect& r : c.marks) grid.Mark(r);
        std::vector<SDL_Rect> out;
        grid.Rectangles(out);
        EXPECT_LE(out.size(), c.maxRectangles);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_GE(out[i].x, 0);
            EXPECT_GE(out[i].y, 0);
            // 540 is 67.5 tiles, so a rectangle over the last column must be cut at 540 instead of
            // ending at 544.
            EXPECT_LE(out[i].x + out[i].w, area.w);
            EXPECT_LE(out[i].y + out[i].h, area.h);
            for (std::size_t j = i + 1; j < out.size(); ++j) EXPECT_FALSE(Overlap(out[i], out[j])) << i << " " << j;
        }
        // Tile by tile: covered exactly when a mark touches it.
        for (int ty = 0; ty < area.h; ty += 8)
            for (int tx = 0; tx < area.w; tx += 8) {
                const SDL_Rect tile{tx, ty, 8, 8};
                bool marked = false, covered = false;
                for (const SDL_Rect& r : c.marks) marked = marked || Overlap(r, tile);
                // The top left corner stands for the whole tile, which holds as long as rectangles
                // start and end on tile borders or at the area's edge.
                for (const SDL_Rect& r : out) covered = covered || Contains(r, tx, ty);
                ASSERT_EQ(marked, covered) << "tile at " << tx << "," << ty;
                EXPECT_EQ(grid.Touches(tile), marked);
            }
    }
}

TEST(TileGridTest, AResetGridIsEmptyAndWideAreasSpanSeveralWords) {
    TileGrid grid(8);
    grid.Reset({0, 0, 1200, 40});  // 150 tiles a row: three words
    EXPECT_TRUE(grid.Empty());
    // Covers x 500 to 800: it starts inside tile 62, at 496, and ends exactly where tile 99 does,
    // hence a width of 304. Its y range, 10 to 15, lies within the tile row from 8 to 16.
    grid.Mark({500, 10, 300, 5});
    EXPECT_FALSE(grid.Empty());
    std::vector<SDL_Rect> out;
    grid.Rectangles(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x, 496);
    EXPECT_EQ(out[0].w, 304);
    EXPECT_EQ(out[0].y, 8);
    EXPECT_EQ(out[0].h, 8);
    EXPECT_FALSE(grid.Touches({0, 0, 400, 40}));
    grid.Reset({0, 0, 1200, 40});
    EXPECT_TRUE(grid.Empty());
    // The vector still holds the rectangle found earlier, so the check below passes only if
    // Rectangles replaces the contents instead of appending.
    grid.Rectangles(out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
