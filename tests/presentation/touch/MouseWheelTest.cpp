// The mouse wheel in the game: it scrolls the list under the mouse, turns the upgrade
// panel's pages, and zooms the farm about the mouse where no panel is.
#include <gtest/gtest.h>

#include "common/FarmSceneTest.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/panels/shop/ShopUIController.h"

namespace {

using namespace Tallgrass;

class MouseWheelTest : public Testing::FarmSceneTest {
protected:
    Engine::Camera& Camera() { return *app->GetScene().MainCamera(); }
    // The window pixel at the middle of what `path` shows.
    Engine::Vector2 Middle(const std::string& path) {
        // The object has to exist and have a rectangle in the window, since both results are
        // dereferenced at once.
        const auto rect = app->WindowRectOf(*Find(path));
        return {rect->x + rect->width / 2, rect->y + rect->height / 2};
    }
};

TEST_F(MouseWheelTest, OverAListItScrollsTheListAndTheFarmStaysAsItIs) {
    Launch();
    auto& shop = Component<Presentation::Panels::ShopUIController>("ShopPanel/shopContainer");
    shop.OpenPanel();
    // Gives the opening panel time to settle, so that the middle taken below is where the list
    // stays.
    Seconds(0.6f);
    Engine::ScrollRect& list = *shop.ScrollView();
    const float size = Camera().orthographicSize;
    input->Wheel(Middle("ShopPanel/shopContainer/Scroll"), -3);
    // A position of 1 is the top of the list, and a negative wheel step moves down from it.
    EXPECT_LT(list.VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, size);
    // 30 steps up are far more than the 3 taken down, so this also shows that the list stops at
    // its top.
    input->Wheel(Middle("ShopPanel/shopContainer/Scroll"), 30);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
}

TEST_F(MouseWheelTest, OverTheUpgradePanelItTurnsItsPages) {
    Launch();
    Click("HUD/BottomBar/btnUpgradePanel");
    Seconds(0.6f);
    auto& pages = Component<Engine::PageScrollView>("Panels/UpgradePanel/canvas/scrollSnap");
    const float size = Camera().orthographicSize;
    input->Wheel(Middle("Panels/UpgradePanel/canvas/scrollSnap"), -1);
    // The page turn takes time, so the current page is read after it has had a second to finish.
    Seconds(1);
    EXPECT_EQ(pages.CurrentPage(), 1);
    input->Wheel(Middle("Panels/UpgradePanel/canvas/scrollSnap"), 1);
    Seconds(1);
    EXPECT_EQ(pages.CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, size);
}

TEST_F(MouseWheelTest, OverTheFarmItZoomsWithinTheLimitsAboutTheMouse) {
    Launch();
    // Between the pens of Home, clear of the HUD.
    const Engine::Vector2 mouse = Middle("Farm/Home/Dog");
    const Engine::Vector2 screen = app->GetLetterbox().WindowToScreen(mouse);
    // The input works in window pixels and the camera in letterboxed screen points, hence the
    // conversion above. Using the ray origin's x and z as the ground point relies on the camera
    // looking straight down.
    const Engine::Vector3 ground = Camera().ScreenPointToRay(screen).origin;
    const float size = Camera().orthographicSize;
    input->Wheel(mouse, 1);
    EXPECT_LT(Camera().orthographicSize, size);
    // The same ground point has to come out under the mouse after the zoom, to within one pixel on
    // each axis.
    const Engine::Vector3 seen = Camera().WorldToScreenPoint({ground.x, 0, ground.z});
    EXPECT_NEAR(seen.x, screen.x, 1.f);
    EXPECT_NEAR(seen.y, screen.y, 1.f);
    // 200 steps outward run well past the range, so the size ends exactly on the upper limit of
    // 250.
    for (int i = 0; i < 40; ++i) input->Wheel(mouse, -5);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, 250);
}

}  // namespace
