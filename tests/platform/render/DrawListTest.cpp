// What a frame draws again: only the pixels under calls that differ from the last frame,
// wherever in the list a call changed, came or went.
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/TileGrid.h"

namespace {

using namespace Tallgrass::Engine;

// The frame the lists are clipped to and the grid covers; the test of a new size departs from it
// on purpose.
constexpr SDL_Rect Target{0, 0, 540, 960};

// A column of fills 40 pixels tall, one under the other: `changed` in another colour,
// `skipped` left out.
void Column(DrawList& list, int count, int changed = -1, int skipped = -1, SDL_Rect target = Target) {
    // A skipped fill leaves a gap rather than moving the rest up: row 7 stays at y = 280 even when
    // row 3 is left out. Later calls then change their index in the list but not their pixels,
    // which is what the tests of calls that came or went rely on.
    list.Reset(target);
    for (int i = 0; i < count; ++i) {
        if (i == skipped) continue;
        const Uint8 shade = i == changed ? 200 : 100;
        list.AddFill({0, i * 40, 100, 40}, SDL_Color{shade, 50, 50, 255}, SDL_BLENDMODE_BLEND, target);
    }
}

TEST(DrawListTest, OnlyTheCallsThatChangedCameOrWentAreDrawnAgain) {
    // A call present in only one list is marked as well as one whose colour differs, so a fill
    // that went away has its old pixels drawn again.
    const struct {
        const char* name;
        int before, after, changed, skippedBefore, skippedAfter;
        std::vector<int> expectedRows;  // fills whose rows must be marked
    } cases[] = {
        {"the same frame", 10, 10, -1, -1, -1, {}},
        {"one changed in place", 10, 10, 4, -1, -1, {4}},
        {"one came in the middle", 10, 10, -1, 3, -1, {3}},
        {"one went from the middle", 10, 10, -1, -1, 6, {6}},
        {"one more at the end", 10, 11, -1, -1, -1, {10}},
        {"one went and another changed", 10, 10, 8, -1, 2, {2, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList drawn, next;
        Column(drawn, c.before, -1, c.skippedBefore);
        Column(next, c.after, c.changed, c.skippedAfter);
        TileGrid grid(8);
        grid.Reset(Target);
        MarkDamage(drawn, next, grid);
        EXPECT_EQ(grid.Empty(), c.expectedRows.empty());
        // Eleven rows take in the one added at the end, row 10, and show in the other cases that
        // nothing is marked below the column.
        for (int row = 0; row < 11; ++row) {
            const bool expected = std::find(c.expectedRows.begin(), c.expectedRows.end(), row) != c.expectedRows.end();
            // The probe is inset by 2 pixels at top and bottom, so row 4, from 160 to 200, is
            // tested from 162 to 198 and does not touch its neighbours.
            EXPECT_EQ(grid.Touches({0, row * 40 + 2, 100, 36}), expected) << "row " << row;
        }
    }
}

// A panel opening over the busy farm changes hundreds of calls in one frame.
TEST(DrawListTest, EveryOneOfManyChangedCallsIsDrawnAgain) {
    for (int changed : {3, 65, 1000}) {
        SCOPED_TRACE(changed);
        DrawList drawn, next;
        drawn.Reset(Target);
        next.Reset(Target);
        for (int i = 0; i < changed; ++i) {
            // The steps spread the boxes over the target and the remainders keep them inside it:
            // the right edge is at most 499 + 24 = 523 of 540, the bottom 919 + 24 = 943 of 960.
            // Both lists get the same boxes, so only the colour differs.
            const SDL_Rect box{(i * 37) % 500, (i * 53) % 920, 24, 24};
            drawn.AddFill(box, {200, 40, 40, 255}, SDL_BLENDMODE_BLEND, Target);
            next.AddFill(box, {40, 40, 200, 255}, SDL_BLENDMODE_BLEND, Target);
        }
        TileGrid grid(8);
        grid.Reset(Target);
        MarkDamage(drawn, next, grid);
        for (const DrawCommand& command : next.Commands())
            EXPECT_TRUE(grid.Touches(command.bounds)) << command.bounds.x << "," << command.bounds.y;
    }
}

TEST(DrawListTest, ANewTargetSizeDrawsEverything) {
    DrawList drawn, next;
    Column(drawn, 3);
    // The three fills are the same as before; only the target's height differs, 800 against 960.
    Column(next, 3, -1, -1, {0, 0, 540, 800});
    TileGrid grid(8);
    grid.Reset(Target);
    MarkDamage(drawn, next, grid);
    // The probe lies far from the column, which covers 100 by 120 pixels, so it is marked only if
    // the whole target is.
    EXPECT_TRUE(grid.Touches({500, 900, 8, 8}));
}

TEST(DrawListTest, AMovedCallTakesItsGeometryAlong) {
    DrawList from, to;
    from.Reset(Target);
    to.Reset(Target);
    const SDL_Vertex triangle[3] = {{{10, 10}, {255, 0, 0, 255}, {0, 0}}, {{60, 10}, {255, 0, 0, 255}, {0, 0}},
                                    {{10, 60}, {255, 0, 0, 255}, {0, 0}}};
    const int indices[3] = {0, 1, 2};
    // The fill goes in first so that the moved triangle lands at index 1 of its new list, not at
    // the index it had.
    ASSERT_TRUE(to.AddFill({0, 0, 5, 5}, SDL_Color{1, 2, 3, 255}, SDL_BLENDMODE_NONE, Target));
    ASSERT_TRUE(from.AddGeometry(nullptr, 0, triangle, 3, indices, 3, Target));
    from.MoveLastTo(to);
    EXPECT_EQ(from.Size(), 0u);
    ASSERT_EQ(to.Size(), 2u);
    DrawList same;
    same.Reset(Target);
    ASSERT_TRUE(same.AddGeometry(nullptr, 0, triangle, 3, indices, 3, Target));
    // The comparison takes each list along with its command, and the triangle is at index 1 in one
    // and 0 in the other: it must match by its contents, not its place.
    EXPECT_TRUE(DrawList::Same(to, to.Commands()[1], same, same.Commands()[0]));
}

}  // namespace
