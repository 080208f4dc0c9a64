/*
 * Pushes SDL finger and mouse events into the application and checks the pointer events that its
 * input raises, collected in seen. Pushed events wait until Frames runs, so those pushed together
 * are handled together. The tests cover ids, positions, and what stays pressed between frames.
 */
#include <vector>

#include "common/EngineTest.h"

namespace {

using namespace Tallgrass::Engine;

class InputTest : public Tallgrass::Testing::EngineTest {
protected:
    void SetUp() override {
        // Has to come first, as it provides the app subscribed to below.
        EngineTest::SetUp();
        app->GetInput().PointerChanged.Subscribe([this](const PointerEvent& e) { seen.push_back(e); });
    }
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window, so window pixels are divided by
        // its 540 by 960.
        e.tfinger.x = x / 540.0f;
        e.tfinger.y = y / 960.0f;
        Application::PushEvent(e);
    }
    std::vector<PointerEvent> seen;
};

TEST_F(InputTest, FingersGetSmallIdsAndReportWhereTheyWereInScreenSpace) {
    PushFinger(SDL_FINGERDOWN, 1001, 100, 900);
    PushFinger(SDL_FINGERDOWN, 1002, 400, 100);
    Frames();
    PushFinger(SDL_FINGERMOTION, 1002, 410, 120);
    PushFinger(SDL_FINGERUP, 1001, 100, 900);
    Frames();
    ASSERT_EQ(seen.size(), 4u);
    // Ids go by order of press, whatever the number SDL gave the finger: 1001 becomes 1 and 1002
    // becomes 2.
    EXPECT_EQ(seen[0].id, 1);
    EXPECT_EQ(seen[1].id, 2);
    // Window (100, 900) of 540 x 960 is screen (200, 120): origin bottom-left, y up.
    EXPECT_NEAR(seen[0].position.x, 200, 0.01f);
    EXPECT_NEAR(seen[0].position.y, 120, 0.01f);
    EXPECT_EQ(seen[2].phase, PointerPhase::Moved);
    // The same doubling and flip as above: (960 - 100) x 2 = 1720, then (960 - 120) x 2 = 1680, so
    // a finger moving down the window loses height.
    EXPECT_NEAR(seen[2].previousPosition.y, 1720, 0.01f);
    EXPECT_NEAR(seen[2].position.y, 1680, 0.01f);
    EXPECT_EQ(seen[3].phase, PointerPhase::Released);
    // Only this frame's events are kept; the finger still down is pressed.
    EXPECT_EQ(app->GetInput().PointerEvents().size(), 2u);
    ASSERT_EQ(app->GetInput().PressedPointers().size(), 1u);
    EXPECT_EQ(app->GetInput().PressedPointers()[0].id, 2);
    // A new finger takes the free id 1 again.
    PushFinger(SDL_FINGERDOWN, 1003, 10, 10);
    Frames();
    EXPECT_EQ(seen.back().id, 1);
}

TEST_F(InputTest, TheMouseIsPointerZeroAndMovesOnlyWhilePressed) {
    // With no button down, the motion raises no event at all.
    PushMouse(SDL_MOUSEMOTION, 50, 50);
    Frames();
    EXPECT_TRUE(seen.empty());
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    PushMouse(SDL_MOUSEMOTION, 60, 50);
    Frames();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[1].phase, PointerPhase::Moved);
    // Losing focus ends the press without a release.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Application::PushEvent(focus);
    Frames();
    // Whoever follows the press still learns of its end, and nothing stays pressed if the button
    // is let go outside the window.
    EXPECT_EQ(seen.back().phase, PointerPhase::Cancelled);
    EXPECT_FALSE(app->GetInput().AnyPressed());
}

}  // namespace
