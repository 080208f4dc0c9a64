/*
 * Drives the engine's input with simulated back keys, key events and mouse presses, and checks
 * what the touch manager passes on to its subscribers. Each input call runs through a frame, after
 * which the counts and the latest pointers are read.
 */
#include "platform/input/TouchManager.h"

#include "common/InputSceneTest.h"

#include <SDL.h>

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;

class TouchManagerTest : public Testing::InputSceneTest {};

TEST_F(TouchManagerTest, EscapeAndTheDeviceBackKeyAreTheBackKeyForTheirFrame) {
    BuildScene();
    int presses = 0;
    ScopedConnection connection = touches->BackKeyPressed.Subscribe([&] { ++presses; });
    input->BackKey();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(touches->BackKeyWentDown());
    // A frame without a new key press clears the flag, while the count of presses stays at 1.
    input->Frame();
    EXPECT_FALSE(touches->BackKeyWentDown());

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    input->Frame();
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(touches->BackKeyWentDown());
}

TEST_F(TouchManagerTest, PointersFromTheEnginesInputArriveInScreenSpace) {
    BuildScene();
    PointerList pressed;
    ScopedConnection connection = touches->PointersPressed.Subscribe([&](const PointerList& p) { pressed = p; });
    input->Press({135, 240});  // a quarter of the 540 x 960 window from the top-left
    ASSERT_EQ(pressed.size(), 1u);
    // Window pixels double to screen units and y turns upward: x is 135 * 2 = 270, y is 1920 - 240
    // * 2 = 1440.
    EXPECT_EQ(pressed[0].Position, Vector2(270, 1440));
    EXPECT_EQ(touches->PointersCount(), 1);
    input->Release({135, 240});
    EXPECT_EQ(touches->PointersCount(), 0);
}

}  // namespace
