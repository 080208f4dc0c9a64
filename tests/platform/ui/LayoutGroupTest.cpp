/*
 * Checks the column and row layout groups by running one scene frame, which applies the layout,
 * and then reading the children's screen rectangles. Sizes, padding and spacing are set before
 * that frame, and expected edges are built up from the same numbers.
 */
#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;

class LayoutGroupTest : public Tallgrass::Testing::TallgrassTest {
protected:
    Scene scene;
    // Initialised from scene, so it must stay declared after it: members are constructed in the
    // order of declaration.
    SceneObject& canvas = CreateCanvas(scene, "Canvas");
};

TEST_F(LayoutGroupTest, AColumnStacksActiveChildrenFromTheTopAndFitsItsContent) {
    SceneObject& column = CreateUIObject(canvas, "Column");
    Place(column, {0.5f, 1}, {400, 0}, {0, -100}, {0.5f, 1});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.fitContent = true;
    for (float height : {100.0f, 50.0f, 70.0f}) RectOf(CreateUIObject(column, "Row")).sizeDelta = {0, height};
    column.Child(2).SetActive(false);
    scene.Frame(0.1f);
    // The inactive third row adds neither its 70 nor a gap, so the sum is 195.
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 20 + 100 + 5 + 50 + 20);
    const Rect first = RectOf(column.Child(0)).ScreenRect();
    const Rect second = RectOf(column.Child(1)).ScreenRect();
    EXPECT_FLOAT_EQ(first.YMax(), 1920 - 100 - 20);
    EXPECT_FLOAT_EQ(first.x, 540 - 200 + 10);
    // Rows are widened to the column's 400 less 10 of padding on each side.
    EXPECT_FLOAT_EQ(first.width, 380);
    EXPECT_FLOAT_EQ(second.YMax(), first.y - 5);
}

TEST_F(LayoutGroupTest, ARowPlacesChildrenSideBySideAndScalesWithItsParent) {
    SceneObject& row = CreateUIObject(canvas, "Row");
    Place(row, {0, 0}, {300, 100}, {0, 0}, {0, 0});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childAlignment = 0;
    for (int i = 0; i < 3; ++i) RectOf(CreateUIObject(row, "Chip")).sizeDelta = {80, 0};
    row.GetTransform().localScale = {2, 2, 1};  // around the pivot at the lower-left corner
    scene.Frame(0.1f);
    const Rect third = RectOf(row.Child(2)).ScreenRect();
    // The third chip starts after two chips and two gaps, 180 units, which the parent's scale
    // doubles to 360.
    EXPECT_FLOAT_EQ(third.x, 2 * (80 + 10 + 80 + 10));
    EXPECT_FLOAT_EQ(third.width, 160);
    // The chips have no height of their own; they take the row's 100, doubled by the scale.
    EXPECT_FLOAT_EQ(third.height, 200);
}

}  // namespace
