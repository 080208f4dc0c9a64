/*
 * Turns drawing calls in screen space into a recorded list of fills, copies and triangles in
 * window pixels. Clear starts a frame's list, Flush compares it with the list of the frame before
 * and replays it inside the areas that changed, and EndFrame moves the frame counter that unused
 * textures are aged by. Pictures, emoji, their scaled copies and soft discs are made on first use
 * and kept in one cache under text keys. The shape methods share scratch vectors and strings, so a
 * method that calls another must not keep its own data in a scratch the other one fills.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/TileGrid.h"

namespace Tallgrass::Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Up to this many transient textures are kept however long they go unused.
constexpr std::size_t KeptTransientTextures = 512;

SDL_Color ToSdl(const Color& c) {
    // The clamp comes first because converting a value outside 0 to 255 to a byte would give a
    // wrong colour. Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Drops the variation selectors and joiners the emoji font does not map on its own.
std::string PlainEmoji(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes first, so a sequence cut short at the end of the text is copied
        // byte by byte instead of being read past the end.
        if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF &&
            static_cast<unsigned char>(text[i + 1]) == 0xB8 && static_cast<unsigned char>(text[i + 2]) == 0x8F) {
            i += 2;  // U+FE0F
            continue;
        }
        out += text[i];
    }
    return out;
}

// One segment for every two pixels of radius, within 3 to 16: a radius of 20 gives 10, a radius of
// 4 gives 3 and a radius of 100 gives 16.
int CornerSegments(float radiusPx) { return std::clamp(static_cast<int>(radiusPx / 2), 3, 16); }

}  // namespace

void Graphics::AppendNumber(std::string& out, long long value) {
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room and its error code needs no test.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

Graphics::CachedTexture::CachedTexture(CachedTexture&& other) noexcept { *this = std::move(other); }

// The swaps leave this object's former texture, surface and serial map with `other`, whose
// destructor then releases them. Each resource keeps exactly one owner.
Graphics::CachedTexture& Graphics::CachedTexture::operator=(CachedTexture&& other) noexcept {
    std::swap(texture, other.texture);
    width = other.width, height = other.height, transient = other.transient, lastUsed = other.lastUsed;
    std::swap(pixels, other.pixels);
    std::swap(serials, other.serials);
    return *this;
}

Graphics::CachedTexture::~CachedTexture() {
    if (pixels) SDL_FreeSurface(pixels);
    if (!texture) return;
    // The entry is keyed by the texture's address, which SDL may give to a later texture, so it
    // has to go together with the texture. The map must therefore outlive each cached texture.
    if (serials) serials->erase(texture);
    SDL_DestroyTexture(texture);
}

// The renderer and the surface are borrowed: the destructor frees neither. A surface means that
// drawing ends up in its memory, and its pixel format is then the one asked of the static layer;
// without a surface that format is ARGB8888.
Graphics::Graphics(SDL_Renderer* r, Letterbox box, const SpriteLibrary* library, SDL_Surface* surface)
    : renderer(r), letterbox(box), sprites(library), fonts(std::make_unique<FontLibrary>()),
      metrics(std::make_unique<FontMetrics>(*fonts)), layouter(std::make_unique<TextLayouter>(*metrics)),
      drawn(std::make_unique<DrawList>()), next(std::make_unique<DrawList>()), damageGrid(std::make_unique<TileGrid>()),
      targetSurface(surface), targetFormat(surface ? surface->format->format : std::uint32_t{SDL_PIXELFORMAT_ARGB8888}),
      layer(std::make_unique<StaticLayer>()) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    next->Reset(TargetRect());
}

Graphics::~Graphics() {
    for (auto& [key, surface] : sourceSurfaces)
        if (surface) SDL_FreeSurface(surface);
    // Cleared by hand while the serial map and the renderer still exist, because each cached
    // texture erases its entry and destroys itself through SDL. The text layouter, the metrics and
    // the fonts follow in that order, since the metrics hold a reference to the fonts.
    textures.clear();
    texts.clear();
    layer.reset();
    if (offscreen) SDL_DestroyTexture(offscreen);
    layouter.reset();
    metrics.reset();
    fonts.reset();
}

// For changes that comparing two lists cannot show: the next Flush marks the whole target as
// damaged, and the static layer is told to start again too.
void Graphics::Invalidate() {
    fullRedraw = true;
    layer->Invalidate();
}

void Graphics::SetLetterbox(const Letterbox& value) {
    // Equal sizes cause no redraw, so the same letterbox can be set every frame without losing the
    // partial updates.
    if (value.windowSize.x != letterbox.windowSize.x || value.windowSize.y != letterbox.windowSize.y ||
        value.logicalSize.x != letterbox.logicalSize.x || value.logicalSize.y != letterbox.logicalSize.y)
        Invalidate();
    letterbox = value;
}

SDL_Rect Graphics::TargetRect() const {
    return {0, 0, static_cast<int>(letterbox.windowSize.x), static_cast<int>(letterbox.windowSize.y)};
}

// Makes the texture and gives it a serial. The surface stays the caller's, to free or to keep. On
// failure the entry is left without a texture, and the callers still store it, so the same failing
// work is not repeated each frame.
void Graphics::Adopt(CachedTexture& cached, SDL_Surface* surface) {
    cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!cached.texture) return;
    cached.serials = &serials;
    Uint32 format = 0;
    // Pixels are kept in memory just for drawing that lands in a surface, and just when the
    // texture itself is ARGB8888, the format of the copy. In other cases `pixels` is not set here.
    if (targetSurface && SDL_QueryTexture(cached.texture, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888)
        cached.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The counter rises with each texture, so a new one at the address of a destroyed one still
    // has a different serial in the recorded calls.
    serials[cached.texture] = TextureInfo{++lastSerial, cached.pixels};
}

// No texture, as for plain coloured triangles, or one that did not come through Adopt gives a
// default TextureInfo rather than an error.
Graphics::TextureInfo Graphics::InfoOf(const SDL_Texture* texture) const {
    if (!texture) return {};
    auto it = serials.find(texture);
    return it == serials.end() ? TextureInfo{} : it->second;
}

void Graphics::UseOffscreenTarget(bool value) {
    if (useOffscreen == value) return;
    useOffscreen = value;
    Invalidate();
}

// Gives the texture that frames are drawn into, made again when the window size changes. Null
// means there is no such target, either because the window has no area or because SDL could not
// make it; Flush then draws straight to the renderer.
SDL_Texture* Graphics::OffscreenTarget() {
    const SDL_Rect target = TargetRect();
    if (offscreen && (offscreenSize.x != target.w || offscreenSize.y != target.h)) {
        SDL_DestroyTexture(offscreen);
        offscreen = nullptr;
    }
    if (!offscreen && target.w > 0 && target.h > 0) {
        offscreen = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target.w, target.h);
        offscreenSize = {target.w, target.h};
        // A new texture holds nothing of the last frame, so redrawing just the differences would
        // leave the rest undefined.
        fullRedraw = true;
        if (!offscreen) {
            Log::Error(std::string("Cannot make the drawing target: ") + SDL_GetError());
            // Switching the option off keeps the next frames from trying, and logging, the same
            // failure again.
            useOffscreen = false;
        }
    }
    return offscreen;
}

bool Graphics::Flush() {
    // Has to run before fullRedraw is read below, because making a new target sets that flag.
    SDL_Texture* target = useOffscreen ? OffscreenTarget() : nullptr;
    damageGrid->Reset(next->TargetRect());
    if (fullRedraw) {
        damageGrid->MarkAll();
        fullRedraw = false;
    } else {
        MarkDamage(*drawn, *next, *damageGrid);
    }
    // The layer is brought up to date before the replay, since the first call of a layered frame
    // copies its texture to the target. A frame recorded without the layer says nothing about its
    // content, so the layer is invalidated.
    if (layering) layer->Flush(renderer, *damageGrid);
    else layer->Invalidate();
    // Static calls in this frame decide about the next one: if they first appear in frame 5, the
    // Clear of frame 6 can begin with the layer. A frame without any gives the layer up again.
    staticWanted = staticSeen && layerAllowed;
    staticSeen = false;
    if (!staticWanted) layer->Release();
    damageGrid->Rectangles(damage);
    if (!damage.empty()) {
        if (target) SDL_SetRenderTarget(renderer, target);
        // The whole list is replayed once per damaged rectangle, limited to that rectangle. The
        // surface is passed along just when drawing goes straight to it; with an offscreen target
        // its memory is not what is being drawn to.
        for (const SDL_Rect& area : damage) next->Replay(renderer, area, target ? nullptr : targetSurface);
        if (target) SDL_SetRenderTarget(renderer, nullptr);
    }
    damagedPixels = 0;
    for (const SDL_Rect& area : damage) damagedPixels += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
    // The list just replayed now describes what the target shows and becomes the base of the next
    // comparison. The older list is emptied to record the next frame.
    std::swap(drawn, next);
    next->Reset(TargetRect());
    layering = false;
    return !damage.empty();
}

// The first flag holds until the next call of this method; the second stays set until Flush, so a
// single static stretch is enough to want the layer.
void Graphics::SetStatic(bool value) {
    recordingStatic = value;
    staticSeen = staticSeen || value;
}

void Graphics::UseStaticLayer(bool value) {
    if (layerAllowed == value) return;
    layerAllowed = value;
    Invalidate();
}

std::size_t Graphics::StaticLayerCallCount() const { return staticWanted ? layer->CallCount() : 0; }

// Fills, copies and triangles pass through here with the static flag of that moment, so SetStatic
// has to be called before the drawing it is meant for. A call the list did not take is not routed.
void Graphics::Recorded(bool added) {
    if (added && layering) layer->Route(*next, recordingStatic);
}

void Graphics::PresentTo(SDL_Renderer* windowRenderer) {
    // The target has to be reset to the window, and a clip left from drawing would cut the copy.
    // Without blending or tint the copy replaces the window's pixels exactly. When no offscreen
    // target is in use, the frame is already in the renderer and is simply presented.
    if (offscreen && useOffscreen) {
        SDL_SetRenderTarget(windowRenderer, nullptr);
        SDL_RenderSetClipRect(windowRenderer, nullptr);
        SDL_SetTextureBlendMode(offscreen, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(offscreen, 255, 255, 255);
        SDL_SetTextureAlphaMod(offscreen, 255);
        SDL_SetTextureScaleMode(offscreen, SDL_ScaleModeNearest);
        SDL_RenderCopy(windowRenderer, offscreen, nullptr, nullptr);
    }
    SDL_RenderPresent(windowRenderer);
}

// Reads what the last Flush left, not calls recorded since. The buffer needs `pitch` bytes for
// each row of the target, at four bytes a pixel in the order R, G, B, A.
bool Graphics::ReadPixels(void* pixels, int pitch) {
    SDL_Texture* target = useOffscreen ? offscreen : nullptr;
    if (target) SDL_SetRenderTarget(renderer, target);
    const bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    if (target) SDL_SetRenderTarget(renderer, nullptr);
    return ok;
}

std::size_t Graphics::RecordedCallCount() const { return drawn->Size(); }

SDL_Rect Graphics::CurrentClip() const { return clips.empty() ? TargetRect() : clipRect; }

// Entries whose texture could not be made are counted as well, because failures stay in the cache.
std::size_t Graphics::CachedTextureCount() const {
    std::size_t count = textures.size();
    for (const auto& [key, text] : texts) count += text.rasters.size();
    return count;
}

void Graphics::EndFrame() {
    ++frame;
    // Transient textures are the pictures at a pixel size and the discs: they come back
    // when what drew them does (a vehicle's sparkles and button every half minute or so)
    // and a steady screen has a few hundred, so unused ones go only when there are many.
    const auto transients =
        std::count_if(textures.begin(), textures.end(), [](const auto& item) { return item.second->transient; });
    // Below the count there is nothing to drop, so a steady frame walks the cache once.
    if (static_cast<std::size_t>(transients) > KeptTransientTextures) {
        // Having many transient textures is not enough to drop one: it must also have gone unused
        // for more than UnusedLifetimeFrames. Those drawn lately stay, even when that leaves the
        // count above the limit.
        const auto dropped = std::erase_if(textures, [this](const auto& item) {
            return item.second->transient && frame - item.second->lastUsed > UnusedLifetimeFrames;
        });
        // The table holds plain pointers to cache entries, and some may just have been erased.
        // DiscTexture fills it again from the cache as discs are drawn.
        if (dropped > 0) std::fill(discsByRadius.begin(), discsByRadius.end(), nullptr);
    }
    DropUnusedTexts();
}

// Screen space to window pixels.
static SDL_FPoint ToWindow(const Letterbox& box, Vector2 p) {
    const Vector2 w = box.ScreenToWindow(p);
    return {w.x, w.y};
}

static SDL_FRect ToWindowRect(const Letterbox& box, const Rect& r) {
    const Rect w = box.ScreenRectToWindow(r);
    return {w.x, w.y, w.width, w.height};
}

// Records the texture's serial and the clip as they are now, so a later PushClip or PopClip does
// not affect this call. The angle changes sign because SDL turns clockwise for positive angles;
// zero is handled apart, as negating it would give -0.0.
void Graphics::Blit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const Color& tint,
                    float angleDegrees, bool mirrored) {
    const TextureInfo info = InfoOf(texture);
    Recorded(next->AddCopy(texture, info.serial, src, dst, ToSdl(tint), angleDegrees == 0 ? 0.0 : -angleDegrees,
                           CurrentClip(), mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, SDL_BLENDMODE_BLEND,
                           info.pixels));
}

void Graphics::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    Recorded(next->AddGeometry(texture, InfoOf(texture).serial, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()), CurrentClip()));
}

// Textured triangles rather than a stretched copy: the software renderer samples a
// stretched copy from where its clip starts, so a frame redrawn in parts (tile by tile)
// would not equal the frame drawn whole; triangles sample the same wherever they are
// cut. Four of them meeting at the middle: SDL takes two that make up a rectangle for a
// stretched copy and draws them as one.
void Graphics::BlitStretched(SDL_Texture* texture, const SDL_FRect& dst, const Color& tint) {
    const SDL_Color c = ToSdl(tint);
    vertexScratch.assign({{{dst.x, dst.y}, c, {0, 0}},
                          {{dst.x + dst.w, dst.y}, c, {1, 0}},
                          {{dst.x + dst.w, dst.y + dst.h}, c, {1, 1}},
                          {{dst.x, dst.y + dst.h}, c, {0, 1}},
                          {{dst.x + dst.w / 2, dst.y + dst.h / 2}, c, {0.5f, 0.5f}}});
    // Points 0 to 3 are the corners, clockwise from the top left, and 4 is the middle; each
    // triangle stands on one side.
    indexScratch.assign({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
    Geometry(texture, vertexScratch, indexScratch);
}

// Whole pixels, so neighbouring pieces of one shape neither overlap nor leave gaps.
static SDL_Rect SnapRect(const SDL_FRect& r) {
    // Both edges are rounded and the size is their difference. A piece from 10.4 to 15.6 covers
    // pixels 10 up to 16, and a neighbour that starts at 15.6 starts at 16 as well.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// A picture's pixels: its size rounded on its own, around the same centre. Rounding the
// edges instead would make a picture gliding across the screen a pixel wider every other
// frame, and each size it takes is another copy to scale and keep.
static SDL_Rect SnapPicture(const SDL_FRect& r) {
    // A width of 20.25 gives 20 pixels both at x 10 and at x 10.25; with rounded edges the second
    // would be 21 wide.
    const int w = static_cast<int>(std::lround(r.w)), h = static_cast<int>(std::lround(r.h));
    const auto x = static_cast<int>(std::lround(r.x + (r.w - static_cast<float>(w)) / 2));
    const auto y = static_cast<int>(std::lround(r.y + (r.h - static_cast<float>(h)) / 2));
    return {x, y, w, h};
}

// Halves first, then stretches: a plain bilinear step from 136 pixels down to 40 skips
// most of the source and looks grainy.
static SDL_Surface* Downscaled(SDL_Surface* source, int width, int height) {
    // The conversion also makes a private copy, so the loop may free `current` while the cached
    // source stays whole.
    SDL_Surface* current = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    // Halving goes on while both sides are at least twice the wanted size. From 136 to 40 there is
    // one step, to 68; as 68 is less than 80, the last stretch goes from 68 to 40. If a half
    // cannot be made, the stretch starts from the last good size.
    while (current && current->w >= width * 2 && current->h >= height * 2 && current->w >= 4 && current->h >= 4) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, current->w / 2, current->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!half || SDL_SoftStretchLinear(current, nullptr, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            break;
        }
        SDL_FreeSurface(current);
        current = half;
    }
    if (!current) return nullptr;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(current, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(current);
    // The caller owns the result and frees it. Null means that a surface could not be made or
    // stretched.
    return sized;
}

void Graphics::Clear(const Color& color, const Color& bars) {
    // A clear starts the frame's drawing again: it covers every pixel. With static calls
    // in the last frame, this one begins with the copy of their layer, and the clear is
    // the layer's first call.
    clips.clear();
    const SDL_Rect target = TargetRect();
    next->Reset(target);
    // staticWanted was settled by the last Flush, so the first frame with static calls is still
    // recorded without the layer.
    layering = layerAllowed && staticWanted && layer->Begin(renderer, target, targetFormat, lastSerial);
    if (layering) {
        const SDL_FRect whole{0, 0, static_cast<float>(target.w), static_cast<float>(target.h)};
        // Added to the list directly, not through Recorded: the copy of the layer must not itself
        // be routed into the layer.
        next->AddCopy(layer->Texture(), layer->Serial(), nullptr, whole, SDL_Color{255, 255, 255, 255}, 0, target,
                      SDL_FLIP_NONE, SDL_BLENDMODE_NONE);
    }
    const bool wasStatic = recordingStatic;
    // The background belongs to the layer whatever the caller has set, so the flag is raised for
    // the fills below and put back at the end.
    recordingStatic = true;
    const Rect v = letterbox.Viewport();
    // A viewport less than half a pixel from the window's corner leaves no visible bars, and one
    // fill in the game's colour does for the whole target. Otherwise the bar colour covers
    // everything and the game's area is filled on top of it.
    const bool noBars = v.x < 0.5f && v.y < 0.5f;
    SDL_Color b = ToSdl(noBars ? color : bars);
    // The fill replaces pixels instead of blending, so a translucent colour would otherwise leave
    // its alpha in the target.
    b.a = 255;
    Recorded(next->AddFill(target, b, SDL_BLENDMODE_NONE, target));
    if (!noBars) FillWindowRect(SnapRect(ToWindowRect(letterbox, {0, 0, letterbox.logicalSize.x, letterbox.logicalSize.y})), color.WithAlpha(1));
    recordingStatic = wasStatic;
}

// Opaque fills skip blending: the software renderer then fills whole rows at once.
void Graphics::FillWindowRect(const SDL_Rect& w, const Color& c) {
    if (c.a <= 0 || w.w <= 0 || w.h <= 0) return;
    const SDL_Color s = ToSdl(c);
    // The test uses the rounded byte: an alpha of 0.999 becomes 255 and counts as opaque.
    Recorded(next->AddFill(w, s, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, CurrentClip()));
}

void Graphics::FillRect(const Rect& r, const Color& c) { FillWindowRect(SnapRect(ToWindowRect(letterbox, r)), c); }

// A convex polygon in window pixels, with a one-pixel soft edge so shapes do not look
// jagged in the software renderer.
void Graphics::FillConvex(const std::vector<SDL_FPoint>& points, const Color& c, bool feather) {
    // Builds a fan around the average of the points, which lies inside the shape as long as it is
    // convex. Vertex 0 is that centre and 1 to n are the corners; with a soft edge, n + 1 to 2n
    // are the same corners moved outwards. For four corners those are 1 to 4 and 5 to 8.
    const std::size_t n = points.size();
    if (n < 3 || c.a <= 0) return;
    const SDL_Color solid = ToSdl(c);
    SDL_Color clear = solid;
    // The edge keeps the colour and loses just its alpha, so it fades out without a dark or light
    // fringe.
    clear.a = 0;
    SDL_FPoint center{0, 0};
    for (const auto& p : points) center.x += p.x / static_cast<float>(n), center.y += p.y / static_cast<float>(n);
    auto& vertices = vertexScratch;
    auto& indices = indexScratch;
    vertices.clear();
    indices.clear();
    vertices.push_back({center, solid, {0, 0}});
    for (const auto& p : points) vertices.push_back({p, solid, {0, 0}});
    for (std::size_t i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(1 + i));
        // The modulo joins the last corner to the first: with n = 4 the final triangle is 0, 4, 1.
        indices.push_back(static_cast<int>(1 + (i + 1) % n));
    }
    if (feather) {
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_FPoint& p = points[i];
            float dx = p.x - center.x, dy = p.y - center.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            // The soft edge lies one pixel further from the centre. A corner almost on the centre
            // has no usable direction, so it is not divided by its tiny length.
            if (len > 1e-3f) dx /= len, dy /= len;
            vertices.push_back({{p.x + dx, p.y + dy}, clear, {0, 0}});
        }
        for (std::size_t i = 0; i < n; ++i) {
            const int a = static_cast<int>(1 + i), b = static_cast<int>(1 + (i + 1) % n);
            const int oa = static_cast<int>(1 + n + i), ob = static_cast<int>(1 + n + (i + 1) % n);
            // Two triangles fill the strip between a side of the shape and the same side of the
            // outer ring.
            indices.insert(indices.end(), {a, oa, ob, a, ob, b});
        }
    }
    Geometry(nullptr, vertices, indices);
}

// With a segment count given, the result has 4 * (segments + 1) points whatever the radius, which
// lets two rings be paired point by point. With zero the count follows from the radius, and a
// radius under half a pixel gives just the four corners.
void Graphics::RoundedRectPoints(const Rect& r, float radius, int segments, std::vector<SDL_FPoint>& points) const {
    const SDL_FRect w = ToWindowRect(letterbox, r);
    // A radius of more than half the shorter side would make neighbouring arcs cross.
    const float rad = std::clamp(radius * letterbox.Scale(), 0.0f, std::min(w.w, w.h) / 2);
    points.clear();
    if (segments <= 0) {
        if (rad < 0.5f) {
            points.insert(points.end(), {{w.x, w.y}, {w.x + w.w, w.y}, {w.x + w.w, w.y + w.h}, {w.x, w.y + w.h}});
            return;
        }
        segments = CornerSegments(rad);
    }
    const SDL_FPoint centers[4] = {
        {w.x + w.w - rad, w.y + rad}, {w.x + w.w - rad, w.y + w.h - rad}, {w.x + rad, w.y + w.h - rad}, {w.x + rad, w.y + rad}};
    // Window y grows downwards: start at the top-right corner, go clockwise on screen.
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 runs from -90 degrees, straight up, to 0, straight right; each later corner
        // starts 90 degrees further on.
        const float start = -Pi / 2 + static_cast<float>(corner) * Pi / 2;
        for (int s = 0; s <= segments; ++s) {
            const float a = start + (Pi / 2) * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back({centers[corner].x + std::cos(a) * rad, centers[corner].y + std::sin(a) * rad});
        }
    }
}

void Graphics::FillRoundedRect(const Rect& r, float radius, const Color& c) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    const SDL_Rect w = SnapRect(ToWindowRect(letterbox, r));
    // The radius is a whole number of pixels so that the pieces meet without overlapping, as an
    // overlap would show in translucent colours. For 100 by 40 pixels and a radius of 10, the
    // middle is 100 by 20, the top and bottom strips are 80 by 10 and each corner is 10 by 10.
    const int rad = std::clamp(static_cast<int>(std::lround(radius * letterbox.Scale())), 0, std::min(w.w, w.h) / 2);
    if (rad < 1) {
        FillWindowRect(w, c);
        return;
    }
    // Three rectangles and four quarter discs: only the corners go through the slow
    // triangle path.
    FillWindowRect({w.x, w.y + rad, w.w, w.h - 2 * rad}, c);
    FillWindowRect({w.x + rad, w.y, w.w - 2 * rad, rad}, c);
    FillWindowRect({w.x + rad, w.y + w.h - rad, w.w - 2 * rad, rad}, c);
    const float fr = static_cast<float>(rad);
    // The corners are quarters of a cached soft disc: blits are far cheaper than triangles.
    if (SDL_Texture* disc = DiscTexture(rad)) {
        // Sources and targets are listed in the same order: top right, bottom right, bottom left,
        // top left. The disc is twice the radius wide, so each quarter is copied at its own size,
        // without scaling.
        const SDL_Rect sources[4] = {{rad, 0, rad, rad}, {rad, rad, rad, rad}, {0, rad, rad, rad}, {0, 0, rad, rad}};
        const SDL_FRect targets[4] = {
            {static_cast<float>(w.x + w.w - rad), static_cast<float>(w.y), fr, fr},
            {static_cast<float>(w.x + w.w - rad), static_cast<float>(w.y + w.h - rad), fr, fr},
            {static_cast<float>(w.x), static_cast<float>(w.y + w.h - rad), fr, fr},
            {static_cast<float>(w.x), static_cast<float>(w.y), fr, fr}};
        for (int corner = 0; corner < 4; ++corner) Blit(disc, &sources[corner], targets[corner], c, 0);
    }
}

// A white disc with an anti-aliased rim, `radius` pixels, tinted when drawn.
SDL_Texture* Graphics::DiscTexture(int radius) {
    const auto index = static_cast<std::size_t>(radius);
    // The table saves building a key and searching the cache for each disc. The use is noted here
    // too, or EndFrame would take a disc found this way for unused.
    if (radius >= 0 && index < discsByRadius.size() && discsByRadius[index]) {
        discsByRadius[index]->lastUsed = frame;
        return discsByRadius[index]->texture;
    }
    std::string& key = keyScratch;
    key.assign("disc:");
    AppendNumber(key, radius);
    auto it = textures.find(key);
    if (it == textures.end()) {
        auto cached = std::make_unique<CachedTexture>();
        cached->transient = true;
        const int size = radius * 2;
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
            auto* pixels = static_cast<Uint32*>(surface->pixels);
            const float r = static_cast<float>(radius);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
                    // Measures from the pixel's middle to the rim: half a pixel or more inside is
                    // fully covered, exactly on the rim is half covered, and half a pixel or more
                    // outside is empty.
                    const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                    const auto alpha = static_cast<Uint32>(coverage * 255.0f + 0.5f);
                    // The pitch is in bytes and may include padding, so the row step is pitch / 4
                    // pixels. Colour stays white even at zero alpha, and the tint alone decides
                    // what is seen.
                    pixels[y * (surface->pitch / 4) + x] = (alpha << 24) | 0xFFFFFFu;
                }
            Adopt(*cached, surface);
            cached->width = cached->height = static_cast<float>(size);
            SDL_FreeSurface(surface);
        }
        it = textures.emplace(key, std::move(cached)).first;
    }
    // Larger discs are rare, and the table stays small.
    if (radius >= 0 && radius <= 2048) {
        if (index >= discsByRadius.size()) discsByRadius.resize(index + 1, nullptr);
        // The cache holds its entries through unique pointers, so this address stays good while
        // other entries come and go; it ends when the entry is erased, and EndFrame then clears
        // the table.
        discsByRadius[index] = it->second.get();
    }
    it->second->lastUsed = frame;
    return it->second->texture;
}


// Draws the border inside the rectangle as a strip between two rings with equal numbers of points.
void Graphics::StrokeRoundedRect(const Rect& r, float radius, float width, const Color& c) {
    if (width <= 0 || c.a <= 0) return;
    const Rect inner{r.x + width, r.y + width, r.width - 2 * width, r.height - 2 * width};
    const float innerRadius = std::max(0.0f, radius - width);
    // Same point count on both rings: corners use the outer ring's segment count.
    const int segments = CornerSegments(std::max(radius, width) * letterbox.Scale());
    std::vector<SDL_FPoint>& outer = pointScratch;
    std::vector<SDL_FPoint>& in = innerPointScratch;
    // The radii are kept above zero and both calls pass the same segment count, so point i of one
    // ring faces point i of the other.
    RoundedRectPoints(r, std::max(radius, width * 1.01f), segments, outer);
    RoundedRectPoints(inner, std::max(innerRadius, 0.01f), segments, in);
    // A border that leaves no inside is a filled shape: 10 by 10 with a width of 5 has an inner
    // size of 0.
    if (outer.size() != in.size() || inner.width <= 0 || inner.height <= 0) {
        FillRoundedRect(r, radius, c);
        return;
    }
    const SDL_Color s = ToSdl(c);
    auto& vertices = vertexScratch;
    auto& indices = indexScratch;
    vertices.clear();
    indices.clear();
    const int n = static_cast<int>(outer.size());
    for (const auto& p : outer) vertices.push_back({p, s, {0, 0}});
    for (const auto& p : in) vertices.push_back({p, s, {0, 0}});
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Outer points are 0 to n - 1 and inner ones n to 2n - 1. Each step joins sides i to j of
        // both rings with two triangles, and j wraps to 0 at the end.
        indices.insert(indices.end(), {i, j, n + j, i, n + j, n + i});
    }
    Geometry(nullptr, vertices, indices);
}

void Graphics::CirclePoints(Vector2 center, float radius, std::vector<SDL_FPoint>& points) const {
    const SDL_FPoint c = ToWindow(letterbox, center);
    const float rad = radius * letterbox.Scale();
    // About one point per pixel of radius, within 12 to 96: a radius of 40 gives 40 points, 9
    // degrees apart. The first point is not repeated at the end, so users of the list close the
    // ring themselves.
    const int segments = std::clamp(static_cast<int>(rad), 12, 96);
    points.clear();
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({c.x + std::cos(a) * rad, c.y + std::sin(a) * rad});
    }
}

void Graphics::FillCircle(Vector2 center, float radius, const Color& c) {
    if (radius <= 0 || c.a <= 0) return;
    const SDL_FPoint p = ToWindow(letterbox, center);
    const int rad = std::max(1, static_cast<int>(std::lround(radius * letterbox.Scale())));
    if (SDL_Texture* disc = DiscTexture(rad)) {
        // The middle and the radius are rounded to whole pixels, so the disc is copied one to one
        // and its soft rim stays even. A very small circle still gets a radius of 1.
        const SDL_FRect target{std::round(p.x) - static_cast<float>(rad), std::round(p.y) - static_cast<float>(rad),
                               static_cast<float>(rad * 2), static_cast<float>(rad * 2)};
        Blit(disc, nullptr, target, c, 0);
    }
}

void Graphics::StrokeCircle(Vector2 center, float radius, float width, const Color& c) {
    if (radius <= 0 || width <= 0) return;
    std::vector<SDL_FPoint>& outer = pointScratch;
    CirclePoints(center, radius, outer);
    const SDL_FPoint cw = ToWindow(letterbox, center);
    // The inner ring is the outer one drawn towards the centre: radius 10 and width 2 give 0.8. A
    // width equal to the radius or larger gives 0, and the ring closes to a full disc.
    const float k = std::max(0.0f, radius - width) / radius;
    const SDL_Color s = ToSdl(c);
    auto& vertices = vertexScratch;
    auto& indices = indexScratch;
    vertices.clear();
    indices.clear();
    const int n = static_cast<int>(outer.size());
    for (const auto& p : outer) vertices.push_back({p, s, {0, 0}});
    for (const auto& p : outer) vertices.push_back({{cw.x + (p.x - cw.x) * k, cw.y + (p.y - cw.y) * k}, s, {0, 0}});
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices.insert(indices.end(), {i, j, n + j, i, n + j, n + i});
    }
    Geometry(nullptr, vertices, indices);
}

void Graphics::Line(Vector2 a, Vector2 b, float width, const Color& c) {
    const SDL_FPoint p = ToWindow(letterbox, a), q = ToWindow(letterbox, b);
    float dx = q.x - p.x, dy = q.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A line this short has no direction to set its width across, and the divisions below would
    // blow up.
    if (len < 1e-3f) return;
    // Half the width is at least half a pixel, so a thin line in a small window does not vanish.
    const float half = std::max(0.5f, width * letterbox.Scale() / 2);
    // This is the line's direction turned by 90 degrees and scaled to half the width; adding it to
    // both ends and taking it away gives the four corners.
    const float nx = -dy / len * half, ny = dx / len * half;
    std::vector<SDL_FPoint>& corners = pointScratch;
    corners.clear();
    corners.insert(corners.end(), {{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}});
    FillConvex(corners, c, true);
}

void Graphics::FillPie(Vector2 center, float radius, float startDegrees, float fraction, const Color& c) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0 || radius <= 0 || c.a <= 0) return;
    const SDL_FPoint cw = ToWindow(letterbox, center);
    const float rad = radius * letterbox.Scale();
    // A full pie has 96 segments and a quarter has 24, each 3.75 degrees wide. At least two are
    // used, however small the share.
    const int segments = std::max(2, static_cast<int>(96 * fraction));
    const SDL_Color s = ToSdl(c);
    auto& vertices = vertexScratch;
    auto& indices = indexScratch;
    vertices.assign(1, SDL_Vertex{cw, s, {0, 0}});
    indices.clear();
    for (int i = 0; i <= segments; ++i) {
        // 0 degrees is up, clockwise on screen (window y down).
        const float a = (startDegrees + 360 * fraction * static_cast<float>(i) / static_cast<float>(segments)) * Pi / 180;
        vertices.push_back({{cw.x + std::sin(a) * rad, cw.y - std::cos(a) * rad}, s, {0, 0}});
        // Vertex 0 is the centre and rim point i is vertex i + 1, so a triangle can be made from
        // the second rim point on.
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    Geometry(nullptr, vertices, indices);
}

// Loads a picture once and keeps it under its file name. A failed load is stored without a
// texture, so it is logged one time and later calls give null at once.
SDL_Texture* Graphics::ImageTexture(const std::string& file, float& w, float& h) {
    std::string& key = keyScratch;
    key.assign("file:").append(file);
    auto it = textures.find(key);
    if (it == textures.end()) {
        auto cached = std::make_unique<CachedTexture>();
        if (SDL_Surface* surface = IMG_Load(file.c_str())) {
            Adopt(*cached, surface);
            cached->width = static_cast<float>(surface->w);
            cached->height = static_cast<float>(surface->h);
            // The surface is kept rather than freed: SizedTexture scales its copies from it, and
            // the destructor releases it.
            sourceSurfaces[key] = surface;
        } else {
            Log::Error("Cannot load the image " + file + ": " + IMG_GetError());
        }
        it = textures.emplace(key, std::move(cached)).first;
    }
    w = it->second->width;
    h = it->second->height;
    return it->second->texture;
}

// Gives a copy of the picture at exactly the wanted size, or `source` itself when none can be
// made; a caller tells which by comparing the pointers. `sourceKey` must not be keyScratch, which
// is overwritten here before the key is read, so callers build theirs in sourceKeyScratch.
SDL_Texture* Graphics::SizedTexture(const std::string& sourceKey, SDL_Texture* source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    std::string& key = keyScratch;
    key.assign("sized:");
    AppendNumber(key, width);
    key += 'x';
    AppendNumber(key, height);
    // The size is part of the key, as in "sized:40x40:file:" followed by the name, so one picture
    // can be kept at several sizes.
    key.append(":").append(sourceKey);
    auto it = textures.find(key);
    if (it == textures.end()) {
        auto cached = std::make_unique<CachedTexture>();
        cached->transient = true;
        auto found = sourceSurfaces.find(sourceKey);
        if (found != sourceSurfaces.end() && found->second) {
            if (SDL_Surface* sized = Downscaled(found->second, width, height)) {
                Adopt(*cached, sized);
                cached->width = static_cast<float>(width);
                cached->height = static_cast<float>(height);
                SDL_FreeSurface(sized);
            }
        }
        it = textures.emplace(key, std::move(cached)).first;
    }
    it->second->lastUsed = frame;
    // The use is noted even when scaling failed, so the failed attempt also stays cached while it
    // is being asked for.
    return it->second->texture ? it->second->texture : source;
}

SDL_Texture* Graphics::EmojiTexture(const std::string& emoji, float& w, float& h) {
    std::string& key = keyScratch;
    key.assign("emoji:").append(emoji);
    auto it = textures.find(key);
    if (it == textures.end()) {
        auto cached = std::make_unique<CachedTexture>();
        if (TTF_Font* font = fonts->Emoji()) {
            // Just the drawn text is simplified. The key keeps the emoji as given, and that is the
            // key under which SizedTexture looks for the source surface.
            const std::string glyph = PlainEmoji(emoji);
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255})) {
                Adopt(*cached, surface);
                cached->width = static_cast<float>(surface->w);
                cached->height = static_cast<float>(surface->h);
                sourceSurfaces[key] = surface;
            }
        }
        it = textures.emplace(key, std::move(cached)).first;
    }
    w = it->second->width;
    h = it->second->height;
    return it->second->texture;
}

void Graphics::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint, float angleDegrees, bool mirrored) {
    DrawSpritePart(sprite, r, tint, 1, angleDegrees, mirrored);
}

void Graphics::DrawSpriteHorizontalFill(const Sprite& sprite, const Rect& r, const Color& tint, float amount,
                                        float angleDegrees) {
    DrawSpritePart(sprite, r, tint, amount, angleDegrees, false);
}

// A sprite with a file is one picture, and a share of it is cut out through the source rectangle.
// A sprite without one is a shape with an emoji on top, so a clip cuts both at the same place.
void Graphics::DrawSpritePart(const Sprite& sprite, const Rect& r, const Color& tint, float amount, float angleDegrees,
                              bool mirrored) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || tint.a <= 0 || r.width <= 0 || r.height <= 0) return;
    if (!sprite.file.empty()) {
        float w = 0, h = 0;
        SDL_Texture* texture = ImageTexture(sprite.file, w, h);
        if (!texture) return;
        const SDL_Rect whole = SnapPicture(ToWindowRect(letterbox, r));
        std::string& sourceKey = sourceKeyScratch;
        sourceKey.assign("file:").append(sprite.file);
        SDL_Texture* sized = SizedTexture(sourceKey, texture, whole.w, whole.h);
        // The source rectangle counts in pixels of the texture that came back, which is the
        // original size if scaling failed.
        const float sw = sized == texture ? w : static_cast<float>(whole.w);
        const float sh = sized == texture ? h : static_cast<float>(whole.h);
        // At 40 pixels wide and an amount of 0.25, 10 source pixels go to 10 target pixels. At
        // least one source column is taken, so a tiny amount does not ask for an empty source.
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(sw * amount)), static_cast<int>(sh)};
        const SDL_FRect dst{static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w) * amount,
                            static_cast<float>(whole.h)};
        Blit(sized, amount < 1 ? &src : nullptr, dst, tint, angleDegrees, mirrored);
        return;
    }
    // Paired with the PopClip at the end under the same condition; a return added between them
    // would leave the clip in force for later drawing.
    if (amount < 1) PushClip({r.x, r.y, r.width * amount, r.height});
    const float side = std::min(r.width, r.height);
    const Color back = sprite.background * tint;
    if (sprite.shape == SpriteShape::Circle)
        FillCircle(r.Center(), side / 2, back);
    else if (sprite.shape == SpriteShape::RoundedRect)
        FillRoundedRect(r, side * 0.22f, back);
    float w = 0, h = 0;
    if (SDL_Texture* texture = EmojiTexture(sprite.emoji, w, h); texture && h > 0) {
        const float size = side * sprite.emojiScale;
        // The height sets the size and the width follows the emoji's own proportions: at size 64,
        // a texture of 136 by 128 is drawn 68 wide. The test for h above zero guards this
        // division.
        const float width = size * w / h;
        const Rect glyph{r.Center().x - width / 2, r.Center().y - size / 2, width, size};
        const SDL_Rect dst = SnapPicture(ToWindowRect(letterbox, glyph));
        std::string& sourceKey = sourceKeyScratch;
        sourceKey.assign("emoji:").append(sprite.emoji);
        SDL_Texture* sized = SizedTexture(sourceKey, texture, dst.w, dst.h);
        const SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                             static_cast<float>(dst.h)};
        // The tint colours the background, but just its alpha reaches the emoji, which keeps its
        // own colours.
        Blit(sized, nullptr, fdst, Color{1, 1, 1, tint.a}, angleDegrees, mirrored);
    }
    if (amount < 1) PopClip();
}

// Fills the rectangle like a clock hand sweeping from the top, with the texture if there is one
// and in plain colour otherwise.
void Graphics::TexturedFan(SDL_Texture* texture, const Rect& r, const Color& tint, float amount) {
    const SDL_FRect dst = ToWindowRect(letterbox, r);
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color t = ToSdl(tint);
    auto& vertices = vertexScratch;
    auto& indices = indexScratch;
    vertices.clear();
    indices.clear();
    const SDL_FPoint c{dst.x + dst.w / 2, dst.y + dst.h / 2};
    vertices.push_back({c, t, {0.5f, 0.5f}});
    // A full turn has 120 steps of 3 degrees, and a quarter has 30.
    const int steps = std::max(2, static_cast<int>(120 * amount));
    for (int i = 0; i <= steps; ++i) {
        // Clockwise from the top; each ray stops at the rectangle's edge.
        const float a = 2 * Pi * amount * static_cast<float>(i) / static_cast<float>(steps);
        const float dx = std::sin(a), dy = -std::cos(a);
        // The ray ends at whichever side it meets first. A ray along one axis does not meet the
        // sides parallel to it, so that distance is set to a huge number instead of dividing by
        // almost zero.
        const float k = std::min(std::fabs(dx) > 1e-6f ? (dst.w / 2) / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? (dst.h / 2) / std::fabs(dy) : 1e9f);
        const SDL_FPoint p{c.x + dx * k, c.y + dy * k};
        // Texture coordinates are the point's place within the rectangle, from 0 to 1, so the
        // picture stays still while the fan opens over it.
        vertices.push_back({p, t, {(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h}});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    Geometry(texture, vertices, indices);
}

void Graphics::FillRadial(const Rect& r, const Color& c, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || c.a <= 0) return;
    TexturedFan(nullptr, r, c, amount);
}

void Graphics::DrawSpriteRadialFill(const Sprite& sprite, const Rect& r, const Color& tint, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || tint.a <= 0) return;
    // A full sprite takes the normal path, which uses a copy scaled to its size; the fans below
    // stretch the full-size texture.
    if (amount >= 1) {
        DrawSprite(sprite, r, tint);
        return;
    }
    if (!sprite.file.empty()) {
        float w = 0, h = 0;
        if (SDL_Texture* texture = ImageTexture(sprite.file, w, h)) TexturedFan(texture, r, tint, amount);
        return;
    }
    const float side = std::min(r.width, r.height);
    const Rect square{r.Center().x - side / 2, r.Center().y - side / 2, side, side};
    if (sprite.shape == SpriteShape::Circle)
        FillPie(r.Center(), side / 2, 0, amount, sprite.background * tint);
    else if (sprite.shape == SpriteShape::RoundedRect)
        TexturedFan(nullptr, r, sprite.background * tint, amount);
    float w = 0, h = 0;
    if (SDL_Texture* texture = EmojiTexture(sprite.emoji, w, h); texture && h > 0) {
        const float size = side * sprite.emojiScale, width = size * w / h;
        TexturedFan(texture, {square.Center().x - width / 2, square.Center().y - size / 2, width, size},
                    Color{1, 1, 1, tint.a}, amount);
    }
}

void Graphics::PushClip(const Rect& r) {
    // Each entry is already cut by those below it, so the top one alone is the clip in force, and
    // a pop brings back the former clip without working it out again.
    clips.push_back(clips.empty() ? r : clips.back().Intersect(r));
    ApplyClip();
}

void Graphics::PopClip() {
    // A pop too many is ignored. Clear empties the stack, so a push does not carry over into the
    // next frame's drawing.
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

// Tests against the clip in window pixels, so callers can pass over work for things that lie
// outside it.
bool Graphics::Shows(const Rect& r) const {
    const SDL_Rect clip = CurrentClip();
    return letterbox.ScreenRectToWindow(r).Overlaps({static_cast<float>(clip.x), static_cast<float>(clip.y),
                                                     static_cast<float>(clip.w), static_cast<float>(clip.h)});
}

void Graphics::ApplyClip() {
    // clipRect keeps its old value here, which does no harm because CurrentClip gives the whole
    // target while the stack is empty.
    if (clips.empty()) return;
    const Rect w = letterbox.ScreenRectToWindow(clips.back());
    // The position is rounded down and the size up: x 10.5 and width 5.2 become 10 and 6. Even an
    // empty clip keeps one pixel each way.
    clipRect = {static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)),
                std::max(1, static_cast<int>(std::ceil(w.width))), std::max(1, static_cast<int>(std::ceil(w.height)))};
}

}  // namespace Tallgrass::Engine
