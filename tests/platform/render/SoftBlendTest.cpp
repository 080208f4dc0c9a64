// Copies and translucent fills onto the headless surface are blended without SDL: every
// byte must be what SDL's own renderer gives, for any picture, tint, mirroring, clip and
// place, partly outside and between whole pixels too.
#include "platform/render/SoftBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

namespace SoftBlend = Tallgrass::Engine::SoftBlend;

// Draws each picture or fill twice from equal starting pixels, through SDL's software renderer
// into one surface and through SoftBlend into the other, then compares the bytes. A test calls
// FreshTargets, draws on both sides with the same values, flushes SDL and only then asks Same.
class SoftBlendTest : public ::testing::Test {
protected:
    static constexpr int Size = 96;

    void SetUp() override {
        bySdl = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
        byUs = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
        picture = SDL_CreateRGBSurfaceWithFormat(0, 57, 43, 32, SDL_PIXELFORMAT_ARGB8888);
        // The renderer draws straight into this surface's pixels, so the result can be read there
        // without copying it back.
        renderer = SDL_CreateSoftwareRenderer(bySdl);
        // The index runs straight through all rows, which needs rows without padding: 57 pixels of
        // 4 bytes make a pitch of 228.
        auto* p = static_cast<std::uint32_t*>(picture->pixels);
        for (int i = 0; i < picture->w * picture->h; ++i) {
            std::uint32_t pixel = random();
            if (i % 5 == 0) pixel |= 0xFF000000u;  // opaque
            // The later rules win. Pixel 175 is in row 3 and divides by both 5 and 7: it is made
            // opaque, then clear, and stays clear. In rows 0 to 2 of each nine the last rule makes
            // every pixel opaque again.
            if (i % 7 == 0) pixel &= 0x00FFFFFFu;  // clear
            if (i / picture->w % 9 < 3) pixel |= 0xFF000000u;  // rows wholly opaque, as inside a picture
            p[i] = pixel;
        }
        // The texture holds its own copy of the picture, so the pixels have to be filled in before
        // this.
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }

    void TearDown() override {
        // The texture belongs to the renderer and the renderer draws into a surface, so they are
        // released in that order, surfaces last.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        for (SDL_Surface* s : {bySdl, byUs, picture}) SDL_FreeSurface(s);
    }

    // The same random target on both sides; odd rounds leave it translucent.
    void FreshTargets(int round) {
        auto* t = static_cast<std::uint32_t*>(bySdl->pixels);
        for (int i = 0; i < Size * Size; ++i) t[i] = round % 2 ? random() : (random() | 0xFF000000u);
        // Both surfaces have the same size and format and so the same pitch, which lets one copy
        // take all the rows.
        std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * Size);
    }

    SDL_Rect RandomClip() {
        // The corner lies from -10 to 49 and the sides from 0 to 89, so some clips are empty and
        // some reach past an edge of the 96 pixel target.
        return {static_cast<int>(random() % 60) - 10, static_cast<int>(random() % 60) - 10, static_cast<int>(random() % 90),
                static_cast<int>(random() % 90)};
    }

    // A place left or right of whole pixels, partly outside at times; SDL truncates it.
    float RandomPlace() { return static_cast<float>(random() % 1200) / 10.0f - 30.0f; }

    bool Same() const {
        return std::memcmp(bySdl->pixels, byUs->pixels, static_cast<std::size_t>(bySdl->pitch) * Size) == 0;
    }

    // The seed is fixed and the fixture is made anew for each test, so a failing round fails again
    // on the next run. An added or removed draw changes all values after it.
    std::mt19937 random{2024};
    SDL_Surface* bySdl = nullptr;
    SDL_Surface* byUs = nullptr;
    SDL_Surface* picture = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

TEST_F(SoftBlendTest, CopiesEveryByteAsSdlDoes) {
    // The byte comparison only makes sense where SoftBlend reports that it matches the SDL in use,
    // so the test stops here if it does not.
    ASSERT_TRUE(SoftBlend::AgreesWithSdl());
    enum class Tint { Faded, Tinted, Both, None };
    for (const bool mirrored : {false, true}) {
        for (const Tint kind : {Tint::Faded, Tint::Tinted, Tint::Both, Tint::None}) {
            for (int round = 0; round < 60; ++round) {
                SCOPED_TRACE(std::string(mirrored ? "mirrored" : "upright") + ", tint kind " +
                             std::to_string(static_cast<int>(kind)) + ", round " + std::to_string(round));
                FreshTargets(round);
                SDL_Color tint{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                               static_cast<Uint8>(random())};
                // The remainder by 255 gives an alpha of 0 to 254, so this kind is never fully
                // opaque. Both keeps the random colour and alpha from above.
                if (kind == Tint::Faded) tint = {255, 255, 255, static_cast<Uint8>(random() % 255)};
                if (kind == Tint::Tinted) tint.a = 255;
                if (kind == Tint::None) tint = {255, 255, 255, 255};
                // A part of the picture: SDL stretches one that reaches past it.
                const int x = static_cast<int>(random() % 10), y = static_cast<int>(random() % 6);
                // The part always ends within the picture: with x = 9 the width is at most 57 - 9
                // = 48, so its right edge is at most 57.
                const int w = 1 + static_cast<int>(random() % (57 - x)), h = 1 + static_cast<int>(random() % (43 - y));
                const SDL_Rect from{x, y, w, h};
                // The destination has the size of the source part, so nothing is scaled and only
                // the place varies.
                const SDL_FRect to{RandomPlace(), RandomPlace(), static_cast<float>(w), static_cast<float>(h)};
                const SDL_Rect clip = RandomClip();
                ASSERT_TRUE(SoftBlend::Handles(*picture, *byUs, tint, mirrored));
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, tint.a);
                SDL_RenderSetClipRect(renderer, &clip);
                if (mirrored) SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, SDL_FLIP_HORIZONTAL);
                else SDL_RenderCopyF(renderer, texture, &from, &to);
                // SDL collects draw calls and may run them later; without the flush the surface
                // could still hold the old pixels when it is compared.
                SDL_RenderFlush(renderer);
                // The casts cut towards zero, so -3.7 becomes -3 and not -4, which is how the
                // places given to SDL end up too.
                SoftBlend::Blend(*picture, from, *byUs, {static_cast<int>(to.x), static_cast<int>(to.y)}, clip, tint, mirrored);
                ASSERT_TRUE(Same());
            }
        }
    }
    // Another picture format or another target stay with SDL.
    EXPECT_FALSE(SoftBlend::Handles(*byUs, *byUs, SDL_Color{255, 255, 255, 100}));
    // Here the target has the picture's pixel format instead of the one SoftBlend draws into.
    EXPECT_FALSE(SoftBlend::Handles(*picture, *picture, SDL_Color{255, 255, 255, 100}));
}

TEST_F(SoftBlendTest, FillsEveryByteAsSdlDoes) {
    ASSERT_TRUE(SoftBlend::AgreesWithSdl());
    // SDL's renderer starts with blending off for fills and would write the colour over the target
    // unmixed.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FreshTargets(round);
        // Clear and opaque colours too, and rectangles partly or wholly outside.
        SDL_Color colour{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                         static_cast<Uint8>(random())};
        // Clear colours fall on even rounds, over an opaque target, and fully opaque ones on odd
        // rounds, over a translucent one.
        if (round % 10 == 0) colour.a = 0;
        if (round % 10 == 1) colour.a = 255;
        // The corner runs from -40 to 99 on a 96 pixel target and the sides from 0 to 99, so empty
        // rectangles occur too.
        const SDL_Rect rect{static_cast<int>(random() % 140) - 40, static_cast<int>(random() % 140) - 40,
                            static_cast<int>(random() % 100), static_cast<int>(random() % 100)};
        const SDL_Rect clip = RandomClip();
        ASSERT_TRUE(SoftBlend::HandlesFill(*byUs, colour));
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderFlush(renderer);
        SoftBlend::Fill(*byUs, rect, clip, colour);
        ASSERT_TRUE(Same());
    }
    EXPECT_FALSE(SoftBlend::HandlesFill(*picture, SDL_Color{10, 20, 30, 100}));
}

}  // namespace
