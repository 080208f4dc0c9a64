// Textures made for drawing are kept while they may be drawn again. Texts go unused for a
// while and come back (a label cycling through values), so they are kept however long
// unused while there are few; amounts rising for ever take new values, so once there are
// many, those unused for twenty seconds are dropped. A picture at a pixel size and a
// disc stay, so that a vehicle coming back every half minute with its sparkles and its
// button does not make them again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/EngineTest.h"
#include "platform/render/Graphics.h"
#include "platform/render/TextStyle.h"

namespace {

using namespace Tallgrass::Engine;

class TextureCacheTest : public Tallgrass::Testing::EngineTest {
protected:
    // Draws a picture and `count` different amounts; the textures the picture made.
    std::size_t DrawPictureAndAmounts(std::size_t count) {
        Graphics& graphics = app->GetGraphics();
        Sprite picture;
        picture.emoji = "🐄";
        picture.background = Color::Rgb(200, 60, 60);
        picture.shape = SpriteShape::Circle;
        graphics.Clear(Color::White());
        graphics.DrawSprite(picture, {100, 100, 90, 90}, Color::White());
        const std::size_t pictures = graphics.CachedTextureCount();
        for (std::size_t i = 0; i < count; ++i)
            graphics.DrawText(std::to_string(1000 + i) + "K", {100, 300, 400, 90}, TextStyle{});
        graphics.Flush();
        return pictures;
    }
};

TEST_F(TextureCacheTest, AFewTextsUnusedForLongAreKept) {
    Graphics& graphics = app->GetGraphics();
    const std::size_t pictures = DrawPictureAndAmounts(3);
    const std::size_t drawn = graphics.CachedTextureCount();
    ASSERT_EQ(drawn, pictures + 3);

    for (int frame = 0; frame < 5 * 60 * 60; ++frame) graphics.EndFrame();
    EXPECT_EQ(graphics.CachedTextureCount(), drawn);
}

TEST_F(TextureCacheTest, AboveTheirCountTextsUnusedForTwentySecondsAreDroppedAndAPictureAtItsSizeIsKept) {
    Graphics& graphics = app->GetGraphics();
    const std::size_t pictures = DrawPictureAndAmounts(Graphics::KeptTexts + 10);
    ASSERT_EQ(graphics.CachedTextureCount(), pictures + Graphics::KeptTexts + 10);

    for (int frame = 0; frame < 19 * 60; ++frame) graphics.EndFrame();
    EXPECT_EQ(graphics.CachedTextureCount(), pictures + Graphics::KeptTexts + 10);
    for (int frame = 0; frame < 2 * 60; ++frame) graphics.EndFrame();
    EXPECT_EQ(graphics.CachedTextureCount(), pictures);
}

TEST_F(TextureCacheTest, APictureGlidingAcrossTheScreenKeepsItsSizeAndMakesOneCopy) {
    Graphics& graphics = app->GetGraphics();
    Sprite picture;
    picture.emoji = "🐄";
    // A quarter of a window pixel a step, over two pixels: rounding each edge on its own
    // would make the picture a pixel wider every other step.
    const float step = 0.25f / graphics.GetLetterbox().Scale();
    graphics.Clear(Color::White());
    graphics.DrawSprite(picture, {100, 100, 90.6f, 90.6f}, Color::White());
    const std::size_t copies = graphics.CachedTextureCount();
    for (int i = 1; i <= 8; ++i)
        graphics.DrawSprite(picture, {100 + step * static_cast<float>(i), 100, 90.6f, 90.6f}, Color::White());
    graphics.Flush();
    EXPECT_EQ(graphics.CachedTextureCount(), copies);
}

}  // namespace
