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
    FPSDisplay& display = scene.CreateObject("FPS").AddComponent<FPSDisplay>();
};

TEST_F(FPSDisplayTest, AtASteadySixtyFramesASecondTheLabelSettlesOnSixteenPointSevenMilliseconds) {
    for (int i = 0; i < 50; ++i) scene.Frame(1.f / 60.f);
    EXPECT_NEAR(display.SmoothedDeltaTime() * 1000.f, 16.67f, 0.1f);
    EXPECT_EQ(display.Label(), "16.6 ms (60 fps)");  // the last tenth of a millisecond comes later
    for (int i = 0; i < 20; ++i) scene.Frame(1.f / 60.f);
    EXPECT_EQ(display.Label(), "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, TheSmoothingFollowsAChangeOfPace) {
    for (int i = 0; i < 100; ++i) scene.Frame(1.f / 60.f);
    scene.Frame(0.1f);
    EXPECT_NEAR(display.SmoothedDeltaTime(), 1.f / 60.f + (0.1f - 1.f / 60.f) * 0.1f, 1e-5f);
    for (int i = 0; i < 200; ++i) scene.Frame(1.f / 30.f);
    EXPECT_EQ(display.Label(), "33.3 ms (30 fps)");
}

TEST_F(FPSDisplayTest, ItIsHiddenUntilToggledAndSitsInTheTopLeftCorner) {
    scene.Frame(1.f / 60.f);
    EXPECT_FALSE(display.shown);
    display.Toggle();
    EXPECT_TRUE(display.shown);
    // 2% of the screen's height, across its whole width, at the top; text 3% high.
    EXPECT_EQ(display.LabelRect(), (Engine::Rect{0, 1882, 1080, 38}));
    EXPECT_FLOAT_EQ(display.Style().fontSize, 57.f);
    EXPECT_EQ(display.Style().color, (Engine::Color{0, 0, 0.5f, 1}));
    EXPECT_EQ(display.Style().horizontal, Engine::HorizontalAlign::Left);
    EXPECT_EQ(display.Style().vertical, Engine::VerticalAlign::Top);
}

TEST_F(FPSDisplayTest, TheLabelFormatsMillisecondsToATenthAndFramesToAWholeNumber) {
    EXPECT_EQ(FPSDisplay::Label(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(FPSDisplay::Label(0.25f), "250.0 ms (4 fps)");
    EXPECT_EQ(FPSDisplay::Label(0.f), "0.0 ms (\u221E fps)");
}

}  // namespace
}  // namespace Tallgrass::Helpers
