// The press-and-long-press button, pressed by the mouse as a player would press it.
#include "common/EngineTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/upgrade/CustomButton.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::CustomButton;

// Builds one button in the middle of a canvas, under the point the mouse helpers press, and counts
// its two events, so a test can tell a click from a long press by the counters alone.
class CustomButtonTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneObject& canvas = Engine::CreateCanvas(GetScene(), "Canvas");
        Engine::SceneObject& object = Engine::CreateUIObject(canvas, "Hold");
        Engine::Place(object, {0.5f, 0.5f}, {300, 200});
        Engine::AddPanel(object, Engine::Color::White());
        button = &object.AddComponent<CustomButton>();
        button->requiredHoldTime = 1;
        fill = &Engine::CreateImage(object, "Fill", nullptr);
        // Starts empty, so whatever the tests read here later was put there by the button.
        fill->fillAmount = 0;
        button->fillImage = fill;
        button->onClick.AddListener([this] { ++clicks; });
        button->onLongPress.AddListener([this] { ++longPresses; });
        Frames();
    }
    // Held for `seconds` of 1/60 s frames (the press's own frame counts), then released.
    void Hold(float seconds) {
        PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
        // Adding 0.5 rounds to the nearest whole frame: 0.19 s is 11.4 and gives 11 frames, 0.25 s
        // gives 15.
        Frames(static_cast<int>(seconds * 60 + 0.5f));
        PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
        Frames();
    }

    CustomButton* button = nullptr;
    Engine::Image* fill = nullptr;
    int clicks = 0;
    int longPresses = 0;
};

TEST_F(CustomButtonTest, AQuickPressClicksALongOneLongPressesOnceAndOneInBetweenDoesNothing) {
    struct Case {
        float seconds;
        int clicks, longPresses;
    };
    const Case cases[] = {{0.1f, 1, 0}, {0.19f, 1, 0}, {0.25f, 0, 0}, {0.9f, 0, 0}, {1.1f, 0, 1}, {4, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // One button serves all cases, so the counters start over here; the checks after the
        // release show that no timer, pressed state or fill leaks into the next case.
        clicks = longPresses = 0;
        Hold(c.seconds);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(longPresses, c.longPresses);
        EXPECT_FALSE(button->PointerDown());
        EXPECT_EQ(button->PointerDownTimer(), 0);
        EXPECT_EQ(fill->fillAmount, 0);
    }
}

TEST_F(CustomButtonTest, TheFillShowsTheHoldPastTheTapsTimeAndStopsAtTheLongPress) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frames(11);  // 0.18 s: still a tap
    EXPECT_EQ(fill->fillAmount, 0);
    Frames(25);  // 0.6 s
    // 36 frames are 0.6 s. With the fill starting at 0.2 s and full at the required 1 s, that is
    // (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
    Frames(30);  // past the hold: the timer stops with the long press
    EXPECT_EQ(longPresses, 1);
    EXPECT_FALSE(button->PointerDown());
    // The frame that reaches the hold time may overshoot it, hence at least 1 and not exactly 1.
    // The value then stays until the release.
    const float held = fill->fillAmount;
    EXPECT_GE(held, 1);
    Frames(60);
    EXPECT_EQ(fill->fillAmount, held);
    EXPECT_EQ(longPresses, 1);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    Frames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(CustomButtonTest, ANonInteractableButtonDoesNotClickButStillLongPresses) {
    button->Interactable = false;
    Hold(0.1f);
    EXPECT_EQ(clicks, 0);
    Hold(1.1f);
    // The counters are not reset between the holds, so exactly 1 also shows that the short one
    // raised no long press.
    EXPECT_EQ(longPresses, 1);
}

}  // namespace
