#include "platform/render/SoftBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <SDL_render.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tallgrass::Engine::SoftBlend {
namespace {

// SDL's generic blit with colour and alpha modulation and blend mode BLEND: modulate,
// premultiply, then source plus what the source leaves of the target, in whole numbers.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target, SDL_Color tint) {
    std::uint32_t sa = (source >> 24) * tint.a / 255;
    if (sa == 0) return target;  // what the sums below give for a transparent pixel
    std::uint32_t sr = ((source >> 16) & 0xFF) * tint.r / 255;
    std::uint32_t sg = ((source >> 8) & 0xFF) * tint.g / 255;
    std::uint32_t sb = (source & 0xFF) * tint.b / 255;
    if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t tr = sr + keep * (target & 0xFF) / 255;
    const std::uint32_t tg = sg + keep * ((target >> 8) & 0xFF) / 255;
    const std::uint32_t tb = sb + keep * ((target >> 16) & 0xFF) / 255;
    const std::uint32_t ta = sa + keep * (target >> 24) / 255;
    return (ta << 24) | (tb << 16) | (tg << 8) | tr;  // RGBA32 is ABGR8888 on a little-endian machine
}

// SDL's blit of an untinted picture with blend mode BLEND: an opaque pixel is copied,
// a clear one left out, the others mixed by 256ths, rounding down: the colour as
// d + (s - d) * a / 256, the alpha as a + d * (255 - a) / 256.
inline std::uint32_t PlainOver(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t sa = source >> 24;
    if (sa == 0) return target;
    const std::uint32_t sr = (source >> 16) & 0xFF, sg = (source >> 8) & 0xFF, sb = source & 0xFF;
    if (sa == 255) return (sa << 24) | (sb << 16) | (sg << 8) | sr;
    // s * a + d * (256 - a) is d * 256 + (s - d) * a, kept positive.
    const auto mix = [sa](std::uint32_t s, std::uint32_t d) { return (s * sa + d * (256 - sa)) >> 8; };
    const std::uint32_t tr = mix(sr, target & 0xFF), tg = mix(sg, (target >> 8) & 0xFF), tb = mix(sb, (target >> 16) & 0xFF);
    const std::uint32_t ta = sa + (((target >> 24) * (255 - sa)) >> 8);
    return (ta << 24) | (tb << 16) | (tg << 8) | tr;
}

// SDL's translucent fill: the colour premultiplied once, then each channel of the
// target kept by what the alpha leaves, in whole numbers.
struct FillColour {
    std::uint32_t r, g, b, a, keep;
    explicit FillColour(SDL_Color c)
        : r(c.r * c.a / 255u), g(c.g * c.a / 255u), b(c.b * c.a / 255u), a(c.a), keep(255u - c.a) {}
};

inline std::uint32_t FillOver(std::uint32_t target, const FillColour& c) {
    const std::uint32_t tr = (target & 0xFF) * c.keep / 255 + c.r;
    const std::uint32_t tg = ((target >> 8) & 0xFF) * c.keep / 255 + c.g;
    const std::uint32_t tb = ((target >> 16) & 0xFF) * c.keep / 255 + c.b;
    const std::uint32_t ta = (target >> 24) * c.keep / 255 + c.a;
    return (ta << 24) | (tb << 16) | (tg << 8) | tr;
}

enum class Kind { Tinted, Plain };

#if defined(__SSE2__)
// The same sums four pixels at a time, in 16-bit lanes. x / 255 for x up to 255 * 255 is
// (x + 1 + (x >> 8)) >> 8 exactly, and a transparent or opaque pixel needs no case of its
// own: the sums leave the target as it is, or premultiply by 255 / 255.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaOf(__m128i pixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// From the picture's lane order (b g r a, as ARGB8888 lies in memory) to the target's (r g b a).
inline __m128i ToTargetOrder(__m128i pixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

// Two pictures' pixels over two target pixels; `mod` holds the tint in the picture's
// lane order.
inline __m128i OverTwo(__m128i source, __m128i target, __m128i mod) {
    const __m128i modulated = Div255(_mm_mullo_epi16(source, mod));
    const __m128i alpha = AlphaOf(modulated);
    // Premultiplied colour; the alpha lane is multiplied by 255 and stays.
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i factor = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
    const __m128i premultiplied = ToTargetOrder(Div255(_mm_mullo_epi16(modulated, factor)));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(keep, target)));
}

// The untinted mix of two pixels; every sum stays within 16 bits (at most 255 * 256).
inline __m128i PlainOverTwo(__m128i source, __m128i target) {
    const __m128i alpha = AlphaOf(source);
    const __m128i colour = ToTargetOrder(source);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i mixed = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(colour, alpha), _mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(256), alpha))), 8);
    const __m128i alphaMixed =
        _mm_add_epi16(alpha, _mm_srli_epi16(_mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(255), alpha)), 8));
    __m128i result = _mm_or_si128(_mm_and_si128(colourLanes, mixed), _mm_andnot_si128(colourLanes, alphaMixed));
    // Opaque pixels are copied, clear ones leave the target.
    const __m128i opaque = _mm_cmpeq_epi16(alpha, _mm_set1_epi16(255));
    const __m128i clear = _mm_cmpeq_epi16(alpha, _mm_setzero_si128());
    result = _mm_or_si128(_mm_andnot_si128(opaque, result), _mm_and_si128(opaque, colour));
    return _mm_or_si128(_mm_andnot_si128(clear, result), _mm_and_si128(clear, target));
}

// ARGB8888 pixels as RGBA32 ones: the first and third byte of each swapped.
inline __m128i Swizzled(__m128i pixels) {
    const __m128i redBlue = _mm_and_si128(pixels, _mm_set1_epi32(0x00FF00FF));
    const __m128i greenAlpha = _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
    return _mm_or_si128(greenAlpha, _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16)));
}

// Four opaque pictures' pixels tinted without fading: what OverTwo gives when the
// alpha is whole, the modulated colour alone.
inline __m128i TintedOpaqueFour(__m128i source, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = ToTargetOrder(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(source, zero), mod)));
    const __m128i high = ToTargetOrder(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(source, zero), mod)));
    return _mm_packus_epi16(low, high);
}

// Four of the picture's pixels from `src`, or the four ending there read backwards.
template <bool Mirrored>
inline __m128i LoadFour(const std::uint32_t* src) {
    if constexpr (Mirrored)
        return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 3)), _MM_SHUFFLE(0, 1, 2, 3));
    else
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
}

// Four pictures' pixels over four target pixels.
template <Kind K>
inline __m128i OverFour(__m128i source, __m128i target, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sl = _mm_unpacklo_epi8(source, zero), sh = _mm_unpackhi_epi8(source, zero);
    const __m128i tl = _mm_unpacklo_epi8(target, zero), th = _mm_unpackhi_epi8(target, zero);
    if constexpr (K == Kind::Tinted) return _mm_packus_epi16(OverTwo(sl, tl, mod), OverTwo(sh, th, mod));
    else return _mm_packus_epi16(PlainOverTwo(sl, tl), PlainOverTwo(sh, th));
}

// A row of `count` pixels, four at a time; the last few go through a copy of four. A
// mirrored row reads the picture from `src` leftwards.
template <Kind K, bool Mirrored>
void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count, SDL_Color tint) {
    const auto m = [](Uint8 v) { return static_cast<short>(v); };
    const __m128i mod = _mm_set_epi16(m(tint.a), m(tint.r), m(tint.g), m(tint.b), m(tint.a), m(tint.r), m(tint.g), m(tint.b));
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    constexpr int step = Mirrored ? -1 : 1;
    const bool solid = tint.a == 255;
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i source = LoadFour<Mirrored>(src + step * x);
        // Four transparent pixels leave the target as it is.
        const __m128i alpha = _mm_and_si128(source, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
        auto* out = reinterpret_cast<__m128i*>(dst + x);
        // Four opaque pixels hide the target: an untinted picture's are copied, red and
        // blue swapped; a tinted one's, not faded, are only tinted.
        if ((K == Kind::Plain || solid) && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(out, K == Kind::Plain ? Swizzled(source) : TintedOpaqueFour(source, mod));
            continue;
        }
        _mm_storeu_si128(out, OverFour<K>(source, _mm_loadu_si128(out), mod));
    }
    if (x == count) return;
    // Clear pixels leave their target, whatever the sums give.
    alignas(16) std::uint32_t source[4] = {0, 0, 0, 0}, target[4] = {0, 0, 0, 0};
    // One to three pixels, spelt out: as loops they become calls to memcpy, dearer than
    // the blend itself for rows this short.
    const int rest = count - x;
    source[0] = src[step * x], target[0] = dst[x];
    if (rest > 1) source[1] = src[step * (x + 1)], target[1] = dst[x + 1];
    if (rest > 2) source[2] = src[step * (x + 2)], target[2] = dst[x + 2];
    _mm_store_si128(reinterpret_cast<__m128i*>(target),
                    OverFour<K>(_mm_load_si128(reinterpret_cast<const __m128i*>(source)),
                                _mm_load_si128(reinterpret_cast<const __m128i*>(target)), mod));
    dst[x] = target[0];
    if (rest > 1) dst[x + 1] = target[1];
    if (rest > 2) dst[x + 2] = target[2];
}

void FillRow(std::uint32_t* dst, int count, const FillColour& c) {
    const auto s = [](std::uint32_t v) { return static_cast<short>(v); };
    const __m128i keep = _mm_set1_epi16(s(c.keep));
    const __m128i colour = _mm_set_epi16(s(c.a), s(c.b), s(c.g), s(c.r), s(c.a), s(c.b), s(c.g), s(c.r));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    const auto four = [&](__m128i target) {
        const __m128i low = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(target, zero), keep)), colour);
        const __m128i high = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(target, zero), keep)), colour);
        return _mm_packus_epi16(low, high);
    };
    for (; x + 4 <= count; x += 4) {
        auto* out = reinterpret_cast<__m128i*>(dst + x);
        _mm_storeu_si128(out, four(_mm_loadu_si128(out)));
    }
    if (x == count) return;
    alignas(16) std::uint32_t target[4] = {0, 0, 0, 0};
    const int rest = count - x;
    target[0] = dst[x];
    if (rest > 1) target[1] = dst[x + 1];
    if (rest > 2) target[2] = dst[x + 2];
    _mm_store_si128(reinterpret_cast<__m128i*>(target), four(_mm_load_si128(reinterpret_cast<const __m128i*>(target))));
    dst[x] = target[0];
    if (rest > 1) dst[x + 1] = target[1];
    if (rest > 2) dst[x + 2] = target[2];
}
#else
template <Kind K, bool Mirrored>
void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count, SDL_Color tint) {
    constexpr int step = Mirrored ? -1 : 1;
    for (int x = 0; x < count; ++x) {
        const std::uint32_t s = src[step * x];
        if (!(s >> 24)) continue;
        dst[x] = K == Kind::Tinted ? Over(s, dst[x], tint) : PlainOver(s, dst[x]);
    }
}

void FillRow(std::uint32_t* dst, int count, const FillColour& c) {
    for (int x = 0; x < count; ++x) dst[x] = FillOver(dst[x], c);
}
#endif

bool Modulates(SDL_Color tint) { return tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255; }

bool TargetFormat(const SDL_Surface& target) {
    return target.format->format == SDL_PIXELFORMAT_RGBA32 && SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888 &&
           !SDL_MUSTLOCK(&target);
}

bool Formats(const SDL_Surface& picture, const SDL_Surface& target) {
    return picture.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&picture) && TargetFormat(target);
}

// Which kinds drew every byte as SDL does.
struct Agreement {
    bool tinted = false, plain = false, mirrored = false, fills = false;
};

// One picture blended both ways onto the same random target, in every way each kind is
// used: whole and in part, clipped, partly outside, tinted and faded to both ends.
class Check {
public:
    static constexpr int Size = 48;

    Check()
        : picture(SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888)),
          bySdl(SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32)),
          byUs(SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(bySdl ? SDL_CreateSoftwareRenderer(bySdl) : nullptr) {
        if (!picture || !bySdl || !byUs || !renderer || !Formats(*picture, *byUs)) return;
        // Every alpha, and colours that reach both ends, from a fixed sequence.
        auto* p = static_cast<std::uint32_t*>(picture->pixels);
        for (int i = 0; i < Size * Size; ++i) p[i] = (static_cast<std::uint32_t>(i % 256) << 24) | (Next() >> 8);
        // And rows wholly opaque, as the inside of a picture is.
        for (int i = 6 * Size; i < 9 * Size; ++i) p[i] |= 0xFF000000u;
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        Uint32 format = 0;
        usable = texture && SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
                 format == SDL_PIXELFORMAT_ARGB8888 && SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0;
    }

    ~Check() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        for (SDL_Surface* s : {picture, bySdl, byUs})
            if (s) SDL_FreeSurface(s);
    }
    Check(const Check&) = delete;
    Check& operator=(const Check&) = delete;

    Agreement Run() {
        Agreement result;
        if (!usable) return result;
        const SDL_Color tinted[] = {{255, 255, 255, 200}, {250, 240, 220, 255}, {61, 41, 25, 77}, {0, 0, 0, 1}, {128, 128, 128, 0}};
        const SDL_Color plain{255, 255, 255, 255};
        result.tinted = true;
        for (const SDL_Color& tint : tinted) result.tinted = result.tinted && Copies(tint, false);
        result.plain = Copies(plain, false);
        result.mirrored = Copies(plain, true) && Copies(tinted[2], true) && Copies(tinted[0], true);
        const SDL_Color fills[] = {{40, 28, 16, 71}, {139, 94, 52, 230}, {255, 255, 255, 1}, {0, 0, 0, 254}, {10, 200, 30, 128}};
        result.fills = true;
        for (const SDL_Color& colour : fills) result.fills = result.fills && Fills(colour);
        return result;
    }

private:
    std::uint32_t Next() { return seed = seed * 1664525u + 1013904223u; }

    template <typename BySdl, typename ByUs>
    bool Same(BySdl drawBySdl, ByUs drawByUs) {
        for (const SDL_Rect& clip : {SDL_Rect{0, 0, Size, Size}, SDL_Rect{5, 7, 30, 20}}) {
            auto* t = static_cast<std::uint32_t*>(bySdl->pixels);
            for (int i = 0; i < Size * Size; ++i) t[i] = Next();
            std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * Size);
            SDL_RenderSetClipRect(renderer, &clip);
            drawBySdl();
            SDL_RenderFlush(renderer);
            drawByUs(clip);
            if (std::memcmp(bySdl->pixels, byUs->pixels, static_cast<std::size_t>(bySdl->pitch) * Size) != 0) return false;
        }
        return true;
    }

    bool Copies(SDL_Color tint, bool mirrored) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        for (const SDL_Rect& from : {SDL_Rect{3, 2, 39, 41}, SDL_Rect{0, 0, Size, Size}}) {
            const SDL_FRect to{-4, 9, static_cast<float>(from.w), static_cast<float>(from.h)};
            const bool same = Same(
                [&] {
                    if (mirrored) SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, SDL_FLIP_HORIZONTAL);
                    else SDL_RenderCopyF(renderer, texture, &from, &to);
                },
                [&](const SDL_Rect& clip) { Blend(*picture, from, *byUs, {-4, 9}, clip, tint, mirrored); });
            if (!same) return false;
        }
        return true;
    }

    bool Fills(SDL_Color colour) {
        const SDL_Rect rect{-3, 4, 45, 50};
        return Same(
            [&] {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
                SDL_RenderFillRect(renderer, &rect);
            },
            [&](const SDL_Rect& clip) { Fill(*byUs, rect, clip, colour); });
    }

    std::uint32_t seed = 12345;
    SDL_Surface* picture;
    SDL_Surface* bySdl;
    SDL_Surface* byUs;
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    bool usable = false;
};

const Agreement& Agreed() {
    static const Agreement agreement = Check().Run();
    return agreement;
}

// The part of the target a clip leaves, or false when nothing.
bool ClipArea(const SDL_Surface& target, const SDL_Rect& clip, SDL_Rect& area) {
    const SDL_Rect bounds{0, 0, target.w, target.h};
    return SDL_IntersectRect(&clip, &bounds, &area) == SDL_TRUE;
}

}  // namespace

bool AgreesWithSdl() {
    const Agreement& a = Agreed();
    return a.tinted && a.plain && a.mirrored && a.fills;
}

bool Handles(const SDL_Surface& picture, const SDL_Surface& target, SDL_Color tint, bool mirrored) {
    if (!Formats(picture, target)) return false;
    const Agreement& a = Agreed();
    return (Modulates(tint) ? a.tinted : a.plain) && (!mirrored || a.mirrored);
}

void Blend(const SDL_Surface& picture, const SDL_Rect& from, SDL_Surface& target, SDL_Point to, const SDL_Rect& clip,
           SDL_Color tint, bool mirrored) {
    // The picture's part within the picture, then the target's clip within the target,
    // moving the other end along, as SDL_UpperBlit does. Mirrored, the picture's
    // leftmost column lands rightmost: a cut on one side moves the other.
    int sx = from.x, sy = from.y, w = from.w, h = from.h, dx = to.x, dy = to.y;
    if (sx < 0) w += sx, dx -= mirrored ? 0 : sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    if (const int cut = sx + w - picture.w; cut > 0) w -= cut, dx += mirrored ? cut : 0;
    h = std::min(h, picture.h - sy);
    SDL_Rect area;
    if (!ClipArea(target, clip, area)) return;
    if (const int cut = area.x - dx; cut > 0) w -= cut, dx += cut, sx += mirrored ? 0 : cut;
    if (const int cut = dx + w - area.x - area.w; cut > 0) w -= cut, sx += mirrored ? cut : 0;
    if (const int cut = area.y - dy; cut > 0) h -= cut, dy += cut, sy += cut;
    if (const int cut = dy + h - area.y - area.h; cut > 0) h -= cut;
    if (w <= 0 || h <= 0) return;
    const bool tinted = Modulates(tint);
    for (int row = 0; row < h; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture.pixels) +
                                                                  (sy + row) * picture.pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + (dy + row) * target.pitch) + dx;
        if (mirrored) {
            if (tinted) BlendRow<Kind::Tinted, true>(line + sx + w - 1, dst, w, tint);
            else BlendRow<Kind::Plain, true>(line + sx + w - 1, dst, w, tint);
        } else {
            if (tinted) BlendRow<Kind::Tinted, false>(line + sx, dst, w, tint);
            else BlendRow<Kind::Plain, false>(line + sx, dst, w, tint);
        }
    }
}

bool HandlesFill(const SDL_Surface& target, SDL_Color) { return TargetFormat(target) && Agreed().fills; }

void Fill(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color) {
    SDL_Rect area, filled;
    if (!ClipArea(target, clip, area) || !SDL_IntersectRect(&rect, &area, &filled)) return;
    const FillColour colour(color);
    for (int row = 0; row < filled.h; ++row) {
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + (filled.y + row) * target.pitch) +
                    filled.x;
        FillRow(dst, filled.w, colour);
    }
}

}  // namespace Tallgrass::Engine::SoftBlend
