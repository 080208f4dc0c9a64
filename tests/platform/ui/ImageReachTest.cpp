// A frame leaves out the images whose reach misses the screen, so an image's reach must
// hold every pixel it puts down: turned, bordered, swept, stretched, a picture wider
// than its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/EngineTest.h"
#include "common/InLineDrawing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;
using Tallgrass::Testing::WindowPixels;

class ImageReachTest : public Tallgrass::Testing::EngineTest {
protected:
    // Builds a sprite in memory from a glyph on a rounded background, so the picture cases need no
    // image file.
    SpritePtr Emoji(float width, float height) {
        auto picture = std::make_shared<Sprite>();
        picture->emoji = "🐄";
        picture->background = Color::Rgb(200, 60, 60);
        picture->shape = SpriteShape::RoundedRect;
        picture->emojiScale = 1;  // the glyph fills the box: turned, its corners stand out
        picture->width = width;
        picture->height = height;
        return picture;
    }
};

// Each case is rendered twice, with the object off and on. The pixels that differ are the ones the
// image put down, and none may lie outside its reach once that is converted to window coordinates.
TEST_F(ImageReachTest, EveryPixelAnImageDrawsLiesWithinItsReach) {
    SceneObject& canvas = CreateCanvas(GetScene(), "Canvas");
    const struct {
        const char* name;
        bool sprite;
        float turn;
        bool preserveAspect;
        FillMethod fill;
        float border;
    } cases[] = {
        {"a panel", false, 0, true, FillMethod::None, 0},
        {"a bordered panel", false, 0, true, FillMethod::None, 12},
        {"a swept panel", false, 0, true, FillMethod::Radial360, 0},
        {"a picture", true, 0, true, FillMethod::None, 0},
        {"a turned picture", true, 45, true, FillMethod::None, 0},
        {"a picture stretched and turned", true, 30, false, FillMethod::None, 0},
        {"a picture half filled", true, 0, true, FillMethod::Horizontal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = CreateUIObject(canvas, c.name);
        Place(object, {0.5f, 0.5f}, c.sprite ? Vector2{160, 160} : Vector2{300, 120}, {40, -30});
        // The sprite is a child stretched over a box of 160, with a picture of 200 by 200, while
        // the panel sits on the object itself. Later lines therefore go through image.Object(),
        // which is right in both cases.
        Image& image = c.sprite ? CreateImage(object, "Image", Emoji(200, 200)) : AddPanel(object, Color::Rgb(30, 90, 200), 40);
        if (c.sprite) Stretch(image.Object());
        image.preserveAspect = c.preserveAspect;
        image.fillMethod = c.fill;
        image.fillAmount = 0.5f;
        image.borderWidth = c.border;
        image.borderColor = Color::Rgb(250, 240, 220);
        image.Object().GetTransform().localRotation = Quaternion::Euler(0, 0, c.turn);

        // The picture without the image is taken first, as the baseline for the comparison; the
        // frames run before each render let the switch and the new placement take effect.
        object.SetActive(false);
        Frames();
        app->Render();
        const std::vector<unsigned char> without = WindowPixels(*app);
        object.SetActive(true);
        Frames();
        app->Render();
        const std::vector<unsigned char> with = WindowPixels(*app);

        const Rect screenRect = RectOf(image.Object()).ScreenRect();
        const auto reach = image.Reach(screenRect);
        ASSERT_TRUE(reach.has_value());
        // Reach is given in screen units, but the pixels read back are the window's, so the
        // rectangle has to pass through the letterbox before they can be compared.
        const Rect window = app->GetGraphics().GetLetterbox().ScreenRectToWindow(*reach);
        const int width = static_cast<int>(app->WindowSize().x);
        int changed = 0, outside = 0;
        // Each pixel takes four bytes, so i / 4 is its index, counted row by row; the remainder by
        // the width is its column and the quotient its row.
        for (std::size_t i = 0; i < with.size(); i += 4) {
            if (std::equal(with.begin() + static_cast<long>(i), with.begin() + static_cast<long>(i) + 4,
                           without.begin() + static_cast<long>(i)))
                continue;
            ++changed;
            // The half moves from the pixel's corner to its centre, so a pixel counts as outside
            // when its centre is.
            const float x = static_cast<float>(static_cast<int>(i / 4) % width) + 0.5f;
            const float y = static_cast<float>(static_cast<int>(i / 4) / width) + 0.5f;
            if (x < window.x || y < window.y || x > window.x + window.width || y > window.y + window.height) ++outside;
        }
        // Without this, an image that drew nothing would pass the check below.
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0);
        // The object stays in the scene, so it is switched off to keep it out of the next case's
        // baseline.
        object.SetActive(false);
    }
}

TEST_F(ImageReachTest, AnImageOffTheScreenIsLeftOutAndOneReachingInIsDrawn) {
    SceneObject& canvas = CreateCanvas(GetScene(), "Canvas");
    SceneObject& object = CreateUIObject(canvas, "Panel");
    AddPanel(object, Color::Rgb(30, 90, 200), 20);
    // The logical canvas is 1080 wide: past its right edge by more than the reach's
    // margin (the panel's side), then straddling it.
    Place(object, {0, 0.5f}, {200, 200}, {1290, 0}, {0, 0.5f});
    Frames();
    app->Render();
    // With the panel's left edge at 1290, it lies 210 units past the canvas's right edge, more
    // than the margin of 200. The calls recorded now are the count for a frame without it.
    const std::size_t offScreen = app->GetGraphics().RecordedCallCount();
    // The panel now spans 1000 to 1200, so its first 80 units are on the canvas.
    RectOf(object).anchoredPosition = {1000, 0};
    Frames();
    app->Render();
    EXPECT_GT(app->GetGraphics().RecordedCallCount(), offScreen);
    // Its left part shows at the window's right edge (540 pixels wide, half the canvas).
    const std::vector<unsigned char> pixels = WindowPixels(*app);
    // Row 480, column 530, at four bytes a pixel. Column 530 is canvas x 1060, inside the visible
    // strip; the bytes at offsets 0 and 2 are red and blue.
    const std::size_t at = (480u * 540u + 530u) * 4u;
    EXPECT_EQ(pixels[at], 30);
    EXPECT_EQ(pixels[at + 2], 200);
}

}  // namespace
