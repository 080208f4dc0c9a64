// Tinted copies onto the headless surface are blended without SDL: every byte must be
// what SDL's own blit gives, for any picture, tint, clip and place, partly outside too.
#include "platform/render/SoftBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

namespace SoftBlend = Tallgrass::Engine::SoftBlend;

TEST(SoftBlendTest, BlendsEveryByteAsSdlDoes) {
    ASSERT_TRUE(SoftBlend::AgreesWithSdl());
    constexpr int Size = 96;
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 57, 43, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    std::mt19937 random(2024);
    auto* p = static_cast<std::uint32_t*>(picture->pixels);
    for (int i = 0; i < picture->w * picture->h; ++i) {
        std::uint32_t pixel = random();
        if (i % 5 == 0) pixel |= 0xFF000000u;  // opaque
        if (i % 7 == 0) pixel &= 0x00FFFFFFu;  // clear
        p[i] = pixel;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto* t = static_cast<std::uint32_t*>(bySdl->pixels);
        for (int i = 0; i < Size * Size; ++i) t[i] = round % 2 ? random() : (random() | 0xFF000000u);
        std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * Size);
        SDL_Color tint{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                       static_cast<Uint8>(random())};
        if (round % 4 == 0) tint = {255, 255, 255, static_cast<Uint8>(random() % 255)};  // faded only
        if (round % 4 == 1) tint.a = 255;                                               // tinted only
        // A part of the picture: SDL stretches one that reaches past it.
        const int x = static_cast<int>(random() % 10), y = static_cast<int>(random() % 6);
        const int w = 1 + static_cast<int>(random() % (57 - x)), h = 1 + static_cast<int>(random() % (43 - y));
        const SDL_Rect from{x, y, w, h};
        const SDL_Point to{static_cast<int>(random() % 120) - 30, static_cast<int>(random() % 120) - 30};
        const SDL_Rect clip{static_cast<int>(random() % 60) - 10, static_cast<int>(random() % 60) - 10,
                            static_cast<int>(random() % 90), static_cast<int>(random() % 90)};
        ASSERT_TRUE(SoftBlend::Handles(*picture, *byUs, tint));
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_FRect target{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(renderer, texture, &from, &target);
        SDL_RenderFlush(renderer);
        SoftBlend::Blend(*picture, from, *byUs, to, clip, tint);
        ASSERT_EQ(std::memcmp(bySdl->pixels, byUs->pixels, static_cast<std::size_t>(bySdl->pitch) * Size), 0);
    }
    // An untinted copy, another picture format or another target stay with SDL.
    EXPECT_FALSE(SoftBlend::Handles(*picture, *byUs, SDL_Color{255, 255, 255, 255}));
    EXPECT_FALSE(SoftBlend::Handles(*byUs, *byUs, SDL_Color{255, 255, 255, 100}));
    EXPECT_FALSE(SoftBlend::Handles(*picture, *picture, SDL_Color{255, 255, 255, 100}));
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    for (SDL_Surface* s : {bySdl, byUs, picture}) SDL_FreeSurface(s);
}

}  // namespace
