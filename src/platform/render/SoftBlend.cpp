#include "platform/render/SoftBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL_render.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The same sums four pixels at a time, in 16-bit lanes. x / 255 for x up to 255 * 255 is
// (x + 1 + (x >> 8)) >> 8 exactly, and a transparent or opaque pixel needs no case of its
// own: the sums leave the target as it is, or premultiply by 255 / 255.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pictures' pixels (lanes b g r a, as ARGB8888 lies in memory) over two target pixels
// (lanes r g b a); `mod` holds the tint in the picture's lane order.
inline __m128i OverTwo(__m128i source, __m128i target, __m128i mod) {
    const __m128i modulated = Div255(_mm_mullo_epi16(source, mod));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // Premultiplied colour; the alpha lane is multiplied by 255 and stays.
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i factor = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
    __m128i premultiplied = Div255(_mm_mullo_epi16(modulated, factor));
    premultiplied = _mm_shufflehi_epi16(_mm_shufflelo_epi16(premultiplied, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(keep, target)));
}

// A row of `count` pixels; what is left after whole fours goes one by one.
void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count, SDL_Color tint) {
    const auto m = [](Uint8 v) { return static_cast<short>(v); };
    const __m128i mod = _mm_set_epi16(m(tint.a), m(tint.r), m(tint.g), m(tint.b), m(tint.a), m(tint.r), m(tint.g), m(tint.b));
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Four transparent pixels leave the target as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, alphaBytes), zero)) == 0xFFFF) continue;
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i low = OverTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), mod);
        const __m128i high = OverTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), mod);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(low, high));
    }
    for (; x < count; ++x)
        if (src[x] >> 24) dst[x] = Over(src[x], dst[x], tint.r, tint.g, tint.b, tint.a);
}
#else
void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count, SDL_Color tint) {
    for (int x = 0; x < count; ++x)
        if (src[x] >> 24) dst[x] = Over(src[x], dst[x], tint.r, tint.g, tint.b, tint.a);
}
#endif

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
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                                 (sy + row) * picture.pitch) + sx;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + (dy + row) * target.pitch) + dx;
        BlendRow(src, dst, w, tint);
    }
}

}  // namespace Tallgrass::Engine::SoftBlend
