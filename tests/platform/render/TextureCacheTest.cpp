// Textures made for drawing are kept while they may be drawn again: a text that is gone
// for twenty seconds is dropped (amounts take new values for ever), while a picture at a
// pixel size and a disc stay, so that a vehicle coming back every half minute with its
// sparkles and its button does not make them again.
#include <gtest/gtest.h>

#include <memory>

#include "common/EngineTest.h"
#include "platform/render/Graphics.h"
#include "platform/render/TextStyle.h"

namespace {

using namespace Tallgrass::Engine;

class TextureCacheTest : public Tallgrass::Testing::EngineTest {};

TEST_F(TextureCacheTest, ATextUnusedForTwentySecondsIsDroppedAndAPictureAtItsSizeIsKept) {
    Graphics& graphics = app->GetGraphics();
    Sprite picture;
    picture.emoji = "🐄";
    picture.background = Color::Rgb(200, 60, 60);
    picture.shape = SpriteShape::Circle;
    graphics.Clear(Color::White());
    graphics.DrawSprite(picture, {100, 100, 90, 90}, Color::White());
    const std::size_t pictures = graphics.CachedTextureCount();
    graphics.DrawText("1.25K", {100, 300, 400, 90}, TextStyle{});
    graphics.Flush();
    ASSERT_GT(graphics.CachedTextureCount(), pictures);

    for (int frame = 0; frame < 30 * 60; ++frame) graphics.EndFrame();
    EXPECT_EQ(graphics.CachedTextureCount(), pictures);
}

}  // namespace
