// Graphics: texts. Laid out in canvas units (TextLayout), kept with their pictures at the
// pixel sizes they were drawn at.
#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/FontLibrary.h"
#include "platform/render/Graphics.h"

namespace Tallgrass::Engine {
namespace {

// Boxes, sizes and scales in cache keys are rounded to this many steps a unit: the same
// box reached through another scale (a popping panel's) is the same box.
constexpr float KeySteps = 64;

long long Quantized(float value) { return std::llround(static_cast<double>(value) * KeySteps); }
float Unquantized(long long value) { return static_cast<float>(value) / KeySteps; }


int WrapAlign(const TextStyle& style) {
    switch (style.horizontal) {
        case HorizontalAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// The scale a text is rasterised at. At rest, its own; while its transforms shrink it (a
// pop-up grows it from nothing), one of a few steps of its settled size, stretched down
// to the frame's: a pop-up rasterises each text three times instead of at every frame
// below its full size. Above it (the pop-up's overshoot) a stretch would blur, and the
// sizes are few: it is rasterised at each.
float RasterScale(float scale, float settledScale) {
    if (settledScale <= 0) return scale;
    const float ratio = scale / settledScale;
    if (ratio > 0.999f) return scale;
    if (ratio > 0.5f) return settledScale;
    if (ratio > 0.25f) return settledScale * 0.5f;
    return settledScale * 0.25f;
}

}  // namespace

void Graphics::Rasterise(CachedTexture& into, const std::string& lines, int pixelSize, bool bold, int outlinePx,
                         int align) {
    into.transient = true;
    TTF_Font* font = fonts->Text(pixelSize, bold);
    if (!font) return;
    TTF_SetFontOutline(font, outlinePx);
    TTF_SetFontWrappedAlign(font, align);
    // A wrap length of 0 breaks only at the layout's own line ends.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    TTF_SetFontOutline(font, 0);
    if (!surface) return;
    Adopt(into, surface);
    into.width = static_cast<float>(surface->w);
    into.height = static_cast<float>(surface->h);
    SDL_FreeSurface(surface);
}

Graphics::CachedText& Graphics::LaidOut(const std::string& text, const TextBox& box) {
    const long long size = Quantized(box.fontSize), width = Quantized(box.width), height = Quantized(box.height),
                    outline = Quantized(box.outline);
    std::string& key = keyScratch;
    key.clear();
    for (const long long part : {size, width, height, outline}) {
        AppendNumber(key, part);
        key += ':';
    }
    key += box.bold ? 'b' : 'r';
    key += box.wrap ? 'w' : 'n';
    key += static_cast<char>('0' + static_cast<int>(box.vertical));
    key.append(text);
    auto it = texts.find(key);
    if (it == texts.end()) {
        const TextBox rounded{Unquantized(size), box.bold,          box.wrap, Unquantized(width), Unquantized(height),
                              box.vertical,      Unquantized(outline)};
        it = texts.emplace(key, CachedText{layouter->LayOut(text, rounded), {}, frame}).first;
    }
    it->second.lastUsed = frame;
    return it->second;
}

const Graphics::CachedText::Raster* Graphics::TextPictures(const std::string& text, const TextBox& box,
                                                           float pixelsPerUnit, int align, const TextLayout*& layout) {
    CachedText& cached = LaidOut(text, box);
    layout = &cached.layout;
    if (cached.layout.lineCount == 0) return nullptr;

    const int pixelSize = std::max(4, static_cast<int>(std::lround(cached.layout.fontSize * pixelsPerUnit)));
    // The outline grows and shrinks with the text it surrounds.
    const float outline = box.outline * cached.layout.fontSize / box.fontSize;
    const int outlinePx = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerUnit))) : 0;
    for (CachedText::Raster& raster : cached.rasters) {
        if (raster.pixelSize != pixelSize || raster.outlinePx != outlinePx || raster.align != align) continue;
        raster.fill.lastUsed = frame;
        return &raster;
    }
    CachedText::Raster& raster = cached.rasters.emplace_back();
    raster.pixelSize = pixelSize, raster.outlinePx = outlinePx, raster.align = align;
    // A small size rounded up to whole pixels can come out a pixel or three wider than
    // the box the layout fitted it to: a pixel smaller fits.
    const float widest = box.width > 0 ? box.width * pixelsPerUnit + 1 : 1e30f;
    for (int tried = pixelSize; tried >= 4; --tried) {
        raster.fill = CachedTexture{};
        Rasterise(raster.fill, cached.layout.lines, tried, box.bold, 0, align);
        if (raster.fill.width <= widest || tried <= pixelSize - 2) {
            if (outlinePx > 0) Rasterise(raster.ring, cached.layout.lines, tried, box.bold, outlinePx, align);
            break;
        }
    }
    raster.fill.lastUsed = frame;
    return &raster;
}

TextBox Graphics::BoxFor(const TextStyle& style, Vector2 size) const {
    return {style.fontSize * textScale, style.bold,       style.wrap,
            size.x,                     size.y,           style.vertical,
            style.outlineWidth * textScale};
}

void Graphics::DropUnusedTexts() {
    if (texts.size() <= KeptTexts) return;
    for (auto it = texts.begin(); it != texts.end();) {
        std::erase_if(it->second.rasters,
                      [this](const CachedText::Raster& r) { return frame - r.fill.lastUsed > UnusedLifetimeFrames; });
        if (frame - it->second.lastUsed > UnusedLifetimeFrames)
            it = texts.erase(it);
        else
            ++it;
    }
}

void Graphics::DrawText(const std::string& text, const Rect& r, const TextStyle& style, float scale,
                        float settledScale) {
    const float windowScale = letterbox.Scale();
    // Under a pixel or so tall (the first frames of a pop-up) nothing can be read.
    if (text.empty() || style.color.a <= 0 || style.fontSize <= 0 || style.fontSize * scale * windowScale < 2) return;
    const TextBox box = BoxFor(style, {r.width / scale, r.height / scale});
    const float rasterScale = RasterScale(scale, settledScale);
    const TextLayout* layout = nullptr;
    const CachedText::Raster* pictures = TextPictures(text, box, windowScale * rasterScale, WrapAlign(style), layout);
    if (!pictures || !pictures->fill.texture) return;
    const float w = pictures->fill.width, h = pictures->fill.height;

    const Rect window = letterbox.ScreenRectToWindow(r);
    // From the rasterised pixels to the drawn ones: 1 at rest, the animation's stretch
    // otherwise, in whole pixels of font size (a text growing slowly is redrawn only when
    // it has grown a pixel); and never wider than the box, whatever the hinting made of it.
    const float drawnSize = std::round(layout->fontSize * windowScale * scale);
    float stretch = rasterScale == scale ? 1 : std::max(1.0f, drawnSize) / static_cast<float>(pictures->pixelSize);
    if (window.width > 0 && w * stretch > window.width + 1) stretch = window.width / w;
    const float dw = w * stretch, dh = h * stretch;
    float x = window.x, y = window.y;
    if (style.horizontal == HorizontalAlign::Center) x = window.x + (window.width - dw) / 2;
    if (style.horizontal == HorizontalAlign::Right) x = window.x + window.width - dw;
    if (style.vertical == VerticalAlign::Middle) y = window.y + (window.height - dh) / 2;
    if (style.vertical == VerticalAlign::Bottom) y = window.y + window.height - dh;
    x = std::round(x), y = std::round(y);
    auto copy = [this, stretch](SDL_Texture* texture, const SDL_FRect& dst, const Color& tint) {
        if (stretch == 1)
            Blit(texture, nullptr, dst, tint, 0);
        else
            BlitStretched(texture, dst, tint);
    };
    if (const CachedTexture& ring = pictures->ring; ring.texture) {
        const SDL_FRect dst{x - (ring.width - w) * stretch / 2, y - (ring.height - h) * stretch / 2, ring.width * stretch,
                            ring.height * stretch};
        copy(ring.texture, dst, style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a));
    }
    copy(pictures->fill.texture, SDL_FRect{x, y, dw, dh}, style.color);
}

TextLayout Graphics::LayOut(const std::string& text, const TextStyle& style, Vector2 box) {
    return LaidOut(text, BoxFor(style, box)).layout;
}

Vector2 Graphics::MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    if (text.empty()) return {};
    const TextLayout layout = layouter->LayOut(text, {style.fontSize * textScale, style.bold, maxWidth > 0, maxWidth, 0});
    return {layout.width, layout.height};
}

}  // namespace Tallgrass::Engine
