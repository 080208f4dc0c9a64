// The damage between two recorded frames: every changed call lies inside it, in a few
// rectangles however many calls changed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawList.h"

namespace {

using namespace Tallgrass::Engine;

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(DrawListTest, ChangedCallsFewOrManyLieInsideAFewDamagedRectangles) {
    const SDL_Rect target{0, 0, 540, 960};
    for (int changed : {3, 65, 1000}) {
        SCOPED_TRACE(changed);
        DrawList drawn, next;
        drawn.Reset(target);
        next.Reset(target);
        for (int i = 0; i < changed; ++i) {
            const SDL_Rect box{(i * 37) % 500, (i * 53) % 920, 24, 24};
            drawn.AddFill(box, {200, 40, 40, 255}, SDL_BLENDMODE_BLEND, target);
            next.AddFill(box, {40, 40, 200, 255}, SDL_BLENDMODE_BLEND, target);
        }
        std::vector<SDL_Rect> damage;
        DamageBetween(drawn, next, damage);
        EXPECT_LE(damage.size(), 12u);
        for (const DrawCommand& command : next.Commands()) {
            bool covered = false;
            for (const SDL_Rect& area : damage) covered = covered || Inside(command.bounds, area);
            EXPECT_TRUE(covered) << command.bounds.x << "," << command.bounds.y;
        }
    }
}

}  // namespace
