/*
 * Checks a frame time readout: how it smooths the scene's frame times, how it words them and where
 * it sits on the screen. Tests pass fixed frame lengths to scene.Frame, so the smoothed value is
 * the same on every run, and read the result from the component the fixture added. The static
 * Label overload is tested with plain numbers, apart from any smoothing.
 */
#include "presentation/diagnostics/FPSDisplay.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Helpers {
namespace {

class FPSDisplayTest : public Testing::TallgrassTest {
protected:
    Engine::Scene scene;
    // Members are initialised in the order they are declared, so the scene must stay above this
    // reference to a component created in it.
    FPSDisplay& display = scene.CreateObject("FPS").AddComponent<FPSDisplay>();
};

TEST_F(FPSDisplayTest, AtASteadySixtyFramesASecondTheLabelSettlesOnSixteenPointSevenMilliseconds) {
    // Each frame moves the value a tenth of the way to the new time. From zero, 50 frames leave
    // 0.9^50, about 0.5%, still to go: 16.58 ms, shown as 16.6. After 70 frames it is 16.66 ms,
    // shown as 16.7.
    for (int i = 0; i < 50; ++i) scene.Frame(1.f / 60.f);
    EXPECT_NEAR(display.SmoothedDeltaTime() * 1000.f, 16.67f, 0.1f);
    EXPECT_EQ(display.Label(), "16.6 ms (60 fps)");  // the last tenth of a millisecond comes later
    for (int i = 0; i < 20; ++i) scene.Frame(1.f / 60.f);
    EXPECT_EQ(display.Label(), "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, TheSmoothingFollowsAChangeOfPace) {
    for (int i = 0; i < 100; ++i) scene.Frame(1.f / 60.f);
    scene.Frame(0.1f);
    // One slow frame counts for a tenth of the difference: 16.67 ms moves towards 100 ms by 8.33
    // ms and gives 25 ms.
    EXPECT_NEAR(display.SmoothedDeltaTime(), 1.f / 60.f + (0.1f - 1.f / 60.f) * 0.1f, 1e-5f);
    for (int i = 0; i < 200; ++i) scene.Frame(1.f / 30.f);
    EXPECT_EQ(display.Label(), "33.3 ms (30 fps)");
}

TEST_F(FPSDisplayTest, ItIsHiddenUntilToggledAndSitsInTheTopLeftCornerOfTheSafeArea) {
    scene.Frame(1.f / 60.f);
    EXPECT_FALSE(display.shown);
    EXPECT_FALSE(display.ShowsSomething());
    display.Toggle();
    EXPECT_TRUE(display.shown);
    EXPECT_TRUE(display.ShowsSomething());
    // 2% of the screen's height, across its width, at the top, inset by the safe margin;
    // text 3% high.
    EXPECT_EQ(display.LabelRect(), (Engine::Rect{24, 1858, 1032, 38}));
    // 3% of a height of 1920 is 57.6, and the fraction is dropped.
    EXPECT_FLOAT_EQ(display.Style().fontSize, 57.f);
    EXPECT_EQ(display.Style().horizontal, Engine::HorizontalAlign::Left);
    EXPECT_EQ(display.Style().vertical, Engine::VerticalAlign::Top);
    // Light text in a dark outline: readable on the meadow and on the cream cards.
    const Engine::Color text = display.Style().color, outline = display.Style().outlineColor;
    EXPECT_GT(text.r + text.g + text.b, 2.5f);
    EXPECT_LT(outline.r + outline.g + outline.b, 0.6f);
    EXPECT_GT(display.Style().outlineWidth, 0.f);
}

TEST_F(FPSDisplayTest, TheLabelFormatsMillisecondsToATenthAndFramesToAWholeNumber) {
    EXPECT_EQ(FPSDisplay::Label(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(FPSDisplay::Label(0.25f), "250.0 ms (4 fps)");
    // A frame time of zero has no finite rate, so the label shows the infinity sign in place of a
    // number.
    EXPECT_EQ(FPSDisplay::Label(0.f), "0.0 ms (\u221E fps)");
}

}  // namespace
}  // namespace Tallgrass::Helpers
