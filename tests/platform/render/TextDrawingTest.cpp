// Texts drawn with the game's fonts, read back as pixels: the lines and the place of the
// ink in canvas units must not depend on the window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/app/Application.h"
#include "platform/render/Graphics.h"

namespace {

using namespace Tallgrass::Engine;

// The dark pixels of a frame, in canvas units, and how many bands of rows they make.
struct Ink {
    int lines = 0;
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
};

class TextDrawingTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // Draws `text` dark on white in `box` (screen space) in a window of `window` pixels.
    Ink Draw(Vector2 window, const std::string& text, const Rect& box, const TextStyle& style, float textScale = 1,
             float scale = 1, float settledScale = 0) {
        app = Application::CreateHeadless(window);
        Graphics& graphics = app->GetGraphics();
        graphics.SetTextScale(textScale);
        graphics.Clear(Color::White());
        graphics.DrawText(text, box, style, scale, settledScale);
        graphics.Flush();
        return Read(window);
    }

    Ink Read(Vector2 window) {
        const int w = static_cast<int>(window.x), h = static_cast<int>(window.y);
        std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
        EXPECT_TRUE(app->GetGraphics().ReadPixels(pixels.data(), w * 4));
        const Letterbox& box = app->GetLetterbox();
        // Only the canvas: the bars beside it are dark too.
        const Rect canvas = box.Viewport();
        const int x0 = static_cast<int>(canvas.x + 0.5f), x1 = static_cast<int>(canvas.x + canvas.width);
        Ink ink;
        bool previousRowInked = false;
        for (int y = 0; y < h; ++y) {
            bool rowInked = false;
            for (int x = x0; x < x1; ++x) {
                if (pixels[(static_cast<std::size_t>(y) * w + x) * 4] > 128) continue;
                rowInked = true;
                const Vector2 at = box.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
                ink.left = std::min(ink.left, at.x);
                ink.right = std::max(ink.right, at.x + 1 / box.Scale());
                ink.top = std::max(ink.top, at.y);
                ink.bottom = std::min(ink.bottom, at.y - 1 / box.Scale());
            }
            if (rowInked && !previousRowInked) ++ink.lines;
            previousRowInked = rowInked;
        }
        return ink;
    }

    static TextStyle Dark(float size, bool bold) {
        TextStyle style;
        style.fontSize = size;
        style.bold = bold;
        style.color = Color::Rgb(0, 0, 0);
        return style;
    }

    std::unique_ptr<Application> app;
};

TEST_F(TextDrawingTest, AWrappedTextBreaksIntoTheSameLinesAtTheSamePlaceInEveryWindow) {
    const std::string text = "Wrapped text stays inside its box and keeps to the centre.";
    const Rect box{340, 900, 400, 300};
    const Ink reference = Draw({1080, 1920}, text, box, Dark(40, false));
    ASSERT_EQ(reference.lines, 3);
    for (const Vector2 window : {Vector2{540, 960}, Vector2{1366, 768}, Vector2{1280, 720}, Vector2{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Ink ink = Draw(window, text, box, Dark(40, false));
        EXPECT_EQ(ink.lines, reference.lines);
        // A window pixel is up to 2.7 canvas units here; the glyphs' own rounding adds one more.
        const float slack = 2 * 1920 / window.y + 2;
        EXPECT_NEAR(ink.left, reference.left, slack);
        EXPECT_NEAR(ink.right, reference.right, slack);
        EXPECT_NEAR(ink.top, reference.top, slack);
        EXPECT_NEAR(ink.bottom, reference.bottom, slack);
    }
}

TEST_F(TextDrawingTest, AWordWiderThanItsBoxShrinksToFitItAtEveryTextSize) {
    const Rect box{400, 900, 220, 120};
    for (const float textScale : {1.0f, 1.25f, 1.5f}) {
        for (const Vector2 window : {Vector2{540, 960}, Vector2{1366, 768}}) {
            SCOPED_TRACE(testing::Message() << textScale << " in " << window.x << "x" << window.y);
            const Ink ink = Draw(window, "GeneratorClick", box, Dark(46, true), textScale);
            EXPECT_EQ(ink.lines, 1);
            const float pixel = 1920 / window.y;
            EXPECT_GE(ink.left, box.x - pixel);
            EXPECT_LE(ink.right, box.XMax() + pixel);
        }
    }
}

TEST_F(TextDrawingTest, TheTextSizeEnlargesTextsThatHaveRoom) {
    const Rect box{100, 900, 880, 200};
    const Ink plain = Draw({540, 960}, "Sound", box, Dark(40, true));
    const Ink larger = Draw({540, 960}, "Sound", box, Dark(40, true), 1.5f);
    EXPECT_NEAR((larger.right - larger.left) / (plain.right - plain.left), 1.5f, 0.08f);
    Graphics& graphics = app->GetGraphics();
    const float largerWidth = graphics.MeasureText("Sound", Dark(40, true)).x;
    graphics.SetTextScale(1);
    EXPECT_FLOAT_EQ(largerWidth, 1.5f * graphics.MeasureText("Sound", Dark(40, true)).x);
}

TEST_F(TextDrawingTest, APoppingTextIsRasterisedAtAFewSizesAndCrispOnceItRests) {
    const Rect box{340, 900, 400, 120};
    const TextStyle style = Dark(48, true);
    const Ink resting = Draw({540, 960}, "Animal Upgrades", box, style);
    Graphics& graphics = app->GetGraphics();
    const std::size_t before = graphics.CachedTextureCount();
    // A pop-up: the panel's scale grows from nothing past 1 and settles; its box with it.
    for (int frame = 1; frame <= 30; ++frame) {
        const float scale = 1.1f * static_cast<float>(frame) / 30;
        const Rect scaled{box.Center().x - box.width * scale / 2, box.Center().y - box.height * scale / 2,
                          box.width * scale, box.height * scale};
        graphics.Clear(Color::White());
        graphics.DrawText("Animal Upgrades", scaled, style, scale, 1);
        graphics.Flush();
        graphics.EndFrame();
    }
    // Below its size: a half and a quarter of it, stretched. Above it: each whole pixel
    // size of the overshoot, 25 and 26 for this 24 pixel text.
    EXPECT_LE(graphics.CachedTextureCount() - before, 2u + 2u);
    EXPECT_EQ(graphics.CachedLayoutCount(), 1u);
    graphics.Clear(Color::White());
    graphics.DrawText("Animal Upgrades", box, style, 1, 1);
    graphics.Flush();
    const Ink settled = Read({540, 960});
    EXPECT_FLOAT_EQ(settled.left, resting.left);
    EXPECT_FLOAT_EQ(settled.right, resting.right);
    EXPECT_FLOAT_EQ(settled.top, resting.top);
}

}  // namespace
