/*
 * Renders the app icon at 64 and 256 pixels from the source tree's resources into a temporary
 * folder, then loads each PNG back and samples its alpha, so the check covers the file on disk and
 * not a surface in memory. The corners must be clear while the centre and the top edge are opaque.
 * A last call, into folders that do not exist, must return false and leave a message in the error
 * string.
 */
#include "presentation/icon/AppIcon.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "platform/render/SpriteLibrary.h"

namespace {

// The picture `tallgrass --render-icon` writes: square, opaque in the middle, the tile's
// corners transparent.
class AppIconTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(AppIconTest, TheIconIsASquareTileWithTransparentCorners) {
    Tallgrass::Testing::TempDir folder;
    const Tallgrass::Engine::SpriteLibrary sprites(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources");
    for (int size : {64, 256}) {
        SCOPED_TRACE(size);
        const auto file = folder.Path() / ("icon-" + std::to_string(size) + ".png");
        std::string error;
        ASSERT_TRUE(Tallgrass::Presentation::Icon::RenderAppIcon(sprites, size, file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, size);
        EXPECT_EQ(image->h, size);
        // RGBA32 lays the bytes out as red, green, blue, alpha on every platform, so alpha is byte
        // 3 of a pixel. Rows are stepped by pitch, which may be more than width * 4.
        const auto alphaAt = [&](int x, int y) {
            return static_cast<const unsigned char*>(image->pixels)[y * image->pitch + x * 4 + 3];
        };
        EXPECT_EQ(alphaAt(0, 0), 0);
        EXPECT_EQ(alphaAt(size - 1, size - 1), 0);
        EXPECT_EQ(alphaAt(size / 2, size / 2), 255);
        // One pixel below the top edge the tile is already solid at half width, so the clear area
        // belongs to the corners and is not a margin round the whole picture.
        EXPECT_EQ(alphaAt(size / 2, 1), 255);
        SDL_FreeSurface(image);
    }
    std::string error;
    EXPECT_FALSE(Tallgrass::Presentation::Icon::RenderAppIcon(sprites, 64, folder.Path() / "no" / "such" / "icon.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
