#include "platform/render/SoftBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL_render.h>

namespace Tallgrass::Engine::SoftBlend {
namespace {

// SDL's generic blit with colour and alpha modulation and blend mode BLEND: modulate,
// premultiply, then source plus what the source leaves of the target, in whole numbers.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target, std::uint32_t mr, std::uint32_t mg,
                          std::uint32_t mb, std::uint32_t ma) {
    std::uint32_t sa = (source >> 24) * ma / 255;
    if (sa == 0) return target;  // what the sums below give for a transparent pixel
    std::uint32_t sr = ((source >> 16) & 0xFF) * mr / 255;
    std::uint32_t sg = ((source >> 8) & 0xFF) * mg / 255;
    std::uint32_t sb = (source & 0xFF) * mb / 255;
    if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t tr = sr + keep * (target & 0xFF) / 255;
    const std::uint32_t tg = sg + keep * ((target >> 8) & 0xFF) / 255;
    const std::uint32_t tb = sb + keep * ((target >> 16) & 0xFF) / 255;
    const std::uint32_t ta = sa + keep * (target >> 24) / 255;
    return (ta << 24) | (tb << 16) | (tg << 8) | tr;  // RGBA32 is ABGR8888 on a little-endian machine
}

bool Modulates(SDL_Color tint) { return tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255; }

bool Formats(const SDL_Surface& picture, const SDL_Surface& target) {
    return picture.format->format == SDL_PIXELFORMAT_ARGB8888 && target.format->format == SDL_PIXELFORMAT_RGBA32 &&
           SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(&picture) && !SDL_MUSTLOCK(&target);
}

bool Check() {
    constexpr int Size = 48;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = bySdl ? SDL_CreateSoftwareRenderer(bySdl) : nullptr;
    bool agree = picture && bySdl && byUs && renderer && Formats(*picture, *byUs);
    SDL_Texture* texture = nullptr;
    if (agree) {
        // Every alpha, and colours that reach both ends, from a fixed sequence.
        std::uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        auto* p = static_cast<std::uint32_t*>(picture->pixels);
        for (int i = 0; i < Size * Size; ++i) p[i] = (static_cast<std::uint32_t>(i % 256) << 24) | (next() >> 8);
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        Uint32 format = 0;
        agree = texture && SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
                format == SDL_PIXELFORMAT_ARGB8888 && SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0;
        const SDL_Color tints[] = {{255, 255, 255, 200}, {250, 240, 220, 255}, {61, 41, 25, 77}, {0, 0, 0, 1}, {128, 128, 128, 0}};
        const SDL_Rect clips[] = {{0, 0, Size, Size}, {5, 7, 30, 20}};
        for (const SDL_Color& tint : tints) {
            for (const SDL_Rect& clip : clips) {
                if (!agree) break;
                auto* t = static_cast<std::uint32_t*>(bySdl->pixels);
                for (int i = 0; i < Size * Size; ++i) t[i] = next();
                std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * Size);
                const SDL_Rect from{3, 2, 40, 41};
                const SDL_FRect to{-4, 9, 40, 41};
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, tint.a);
                SDL_RenderSetClipRect(renderer, &clip);
                SDL_RenderCopyF(renderer, texture, &from, &to);
                SDL_RenderFlush(renderer);
                Blend(*picture, from, *byUs, {-4, 9}, clip, tint);
                agree = std::memcmp(bySdl->pixels, byUs->pixels, static_cast<std::size_t>(bySdl->pitch) * Size) == 0;
            }
        }
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    for (SDL_Surface* s : {picture, bySdl, byUs})
        if (s) SDL_FreeSurface(s);
    return agree;
}

}  // namespace

bool AgreesWithSdl() {
    static const bool agrees = Check();
    return agrees;
}

bool Handles(const SDL_Surface& picture, const SDL_Surface& target, SDL_Color tint) {
    return Modulates(tint) && Formats(picture, target) && AgreesWithSdl();
}

void Blend(const SDL_Surface& picture, const SDL_Rect& from, SDL_Surface& target, SDL_Point to, const SDL_Rect& clip,
           SDL_Color tint) {
    // The picture's part within the picture, then the target's clip within the target,
    // moving the other end along, as SDL_UpperBlit does.
    int sx = from.x, sy = from.y, w = from.w, h = from.h, dx = to.x, dy = to.y;
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    w = std::min(w, picture.w - sx), h = std::min(h, picture.h - sy);
    SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &bounds, &area)) return;
    if (const int cut = area.x - dx; cut > 0) w -= cut, dx += cut, sx += cut;
    if (const int cut = dx + w - area.x - area.w; cut > 0) w -= cut;
    if (const int cut = area.y - dy; cut > 0) h -= cut, dy += cut, sy += cut;
    if (const int cut = dy + h - area.y - area.h; cut > 0) h -= cut;
    if (w <= 0 || h <= 0) return;
    const std::uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                                 (sy + row) * picture.pitch) + sx;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + (dy + row) * target.pitch) + dx;
        for (int x = 0; x < w; ++x)
            if (src[x] >> 24) dst[x] = Over(src[x], dst[x], mr, mg, mb, ma);
    }
}

}  // namespace Tallgrass::Engine::SoftBlend
