#pragma once

// Graphics: every drawing call of the game, over one SDL_Renderer. Coordinates are logical
// screen space (1080 x 1920, origin bottom-left, y up); the letterbox maps them to window
// pixels, so text and emoji are rasterised at the window's real resolution.
//
//   Graphics g(renderer, letterbox, sprites);
//   g.Clear(color);  g.FillRect(r, c);  g.FillRoundedRect(r, radius, c);
//   g.StrokeRoundedRect(r, radius, width, c);  g.FillCircle(center, radius, c);
//   g.Line(a, b, width, c);  g.FillPie(center, radius, startDeg, fraction, c);
//   g.DrawSprite(sprite, r, tint, angleDegrees);
//   g.DrawSpriteHorizontalFill(sprite, r, tint, amount);  g.DrawSpriteRadialFill(...);
//   g.DrawText("Hello", r, style);  g.MeasureText("Hello", style, maxWidth);  g.SetTextScale(1.25f);
//   g.PushClip(r); ... g.PopClip();
//   g.Flush();   // draws the frame: only what changed since the last flush (see DrawList)
//
// Drawing calls are recorded and run by Flush, which compares the frame with the one it
// drew last and redraws only the pixels where they differ. A frame begins with Clear.
//
// Calls made between SetStatic(true) and SetStatic(false) come from things that stay put
// (the scene renderer marks those of static renderers): they are kept in a layer drawn
// once (see StaticLayer), and a damaged region draws one copy of it plus what moves. The
// picture is the same with the layer or without it (UseStaticLayer(false)).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace Tallgrass::Engine {

class DrawList;
class FontLibrary;
class FontMetrics;
class SpriteLibrary;
class StaticLayer;
class TileGrid;

class Graphics {
public:
    // `targetSurface`: the renderer's own target when it is a surface (headless). The
    // layer of static drawing takes its pixel format, so that it blends exactly as the
    // target does, and tinted copies are blended into it directly (see SoftBlend).
    Graphics(SDL_Renderer* renderer, Letterbox letterbox, const SpriteLibrary* sprites,
             SDL_Surface* targetSurface = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    const Letterbox& GetLetterbox() const { return letterbox; }
    // A new window size or canvas redraws everything at the next flush.
    void SetLetterbox(const Letterbox& value);
    const SpriteLibrary* Sprites() const { return sprites; }

    // Fills the whole window with the bar colour, then the canvas with `color`.
    void Clear(const Color& color, const Color& bars = Color::Rgb(40, 58, 36));
    void FillRect(const Rect& r, const Color& c);
    void FillRoundedRect(const Rect& r, float radius, const Color& c);
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& c);
    void FillCircle(Vector2 center, float radius, const Color& c);
    void StrokeCircle(Vector2 center, float radius, float width, const Color& c);
    void Line(Vector2 a, Vector2 b, float width, const Color& c);
    // A pie slice from `startDegrees` (0 = up, clockwise) covering `fraction` of a turn.
    void FillPie(Vector2 center, float radius, float startDegrees, float fraction, const Color& c);

    // A clockwise sweep from the top covering `amount` (0..1) of a rectangle.
    void FillRadial(const Rect& r, const Color& c, float amount);

    // `mirrored` flips the picture left to right (an animal facing the other way).
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint, float angleDegrees = 0,
                    bool mirrored = false);
    // The left `amount` (0..1) of the sprite.
    void DrawSpriteHorizontalFill(const Sprite& sprite, const Rect& r, const Color& tint, float amount,
                                  float angleDegrees = 0);
    // A clockwise sweep from the top covering `amount` (0..1) of the sprite.
    void DrawSpriteRadialFill(const Sprite& sprite, const Rect& r, const Color& tint, float amount);

    // A text laid out in its box in canvas units (TextLayout: the same lines at every
    // window size, shrunk when it would not fit) and rasterised at the window's pixels.
    // `scale`: logical pixels per canvas unit, as drawn now (world-space canvases shrink
    // text, a popping panel grows). `settledScale`: the scale at rest of a text whose
    // transforms animate; it is then rasterised at a few steps of that size and
    // stretched, not at every frame's (0: rasterise at `scale`).
    void DrawText(const std::string& text, const Rect& r, const TextStyle& style, float scale = 1,
                  float settledScale = 0);
    // Width and height in canvas units the text takes, wrapped at `maxWidth` (0: no wrap).
    Vector2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth = 0);
    // How DrawText lays the text out in a box of `box` canvas units, at the text size.
    TextLayout LayOut(const std::string& text, const TextStyle& style, Vector2 box);
    // Every text's size is multiplied by this before it is laid out (the player's text
    // size); texts that would then overflow their boxes shrink back to fit.
    void SetTextScale(float value) { textScale = value > 0 ? value : 1; }
    float TextScale() const { return textScale; }

    void PushClip(const Rect& r);
    void PopClip();
    // Whether anything drawn within the screen rectangle `r` can land on the window,
    // inside the current clip: what cannot is not worth recording.
    bool Shows(const Rect& r) const;

    // Whether the calls that follow come from something that stays put (see above).
    void SetStatic(bool value);
    // Draws static calls into their layer (the default) or in line with the others.
    void UseStaticLayer(bool value);

    // Draws what the recorded frame changed since the last flush into the target (the
    // renderer's own, or the offscreen texture). True when any pixel was drawn.
    bool Flush();
    // The next flush draws every pixel (the target's contents were lost).
    void Invalidate();
    // Windowed renderers lose their back buffer at every present: draw into a texture of
    // the window's size that keeps the picture, and copy it over to present.
    void UseOffscreenTarget(bool value);
    // Copies the kept picture to the window (when drawing offscreen) and presents.
    void PresentTo(SDL_Renderer* windowRenderer);
    // The flushed picture as RGBA32 rows of `pitch` bytes.
    bool ReadPixels(void* pixels, int pitch);
    // Pixels drawn by the last flush, and calls in the last flushed frame (benchmarks).
    std::uint64_t DamagedPixels() const { return damagedPixels; }
    std::size_t RecordedCallCount() const;
    // Calls the last flush kept in the layer of static drawing.
    std::size_t StaticLayerCallCount() const;

    // Drops textures that were not drawn for a while when many are kept; call once per
    // rendered frame.
    void EndFrame();
    // Textures made so far, and text layouts kept (for the benchmark and the tests).
    std::size_t CachedTextureCount() const;
    std::size_t CachedLayoutCount() const { return texts.size(); }

    // Up to this many texts are kept however long they go unused: a steady screen shows
    // far fewer, and a label cycling through values finds them all again.
    static constexpr std::size_t KeptTexts = 512;

private:
    // Above their counts, texts and transient textures unused for this many frames are
    // dropped: amounts rising for ever take new values, and twenty seconds bounds them.
    static constexpr std::uint64_t UnusedLifetimeFrames = 1200;

    // A texture's serial and, when kept, its pixels.
    struct TextureInfo {
        std::uint64_t serial = 0;
        const SDL_Surface* pixels = nullptr;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        float width = 0, height = 0;
        bool transient = false;  // dropped when unused
        std::uint64_t lastUsed = 0;
        // Its pixels, kept where copies may be blended without SDL (headless).
        SDL_Surface* pixels = nullptr;
        std::unordered_map<const SDL_Texture*, TextureInfo>* serials = nullptr;
        CachedTexture() = default;
        CachedTexture(CachedTexture&& other) noexcept;
        CachedTexture& operator=(CachedTexture&& other) noexcept;
        ~CachedTexture();
    };
    // A text laid out in its box, and its pictures at each pixel size it was drawn at
    // lately (one at rest; a few more while it pops up).
    struct CachedText {
        struct Raster {
            // The size asked for (the pictures may be a pixel or two smaller, to fit).
            int pixelSize = 0, outlinePx = 0, align = 0;
            CachedTexture fill, ring;
        };
        TextLayout layout;
        std::vector<Raster> rasters;
        std::uint64_t lastUsed = 0;
    };
    // The box a style's text is laid out in, at the text size.
    TextBox BoxFor(const TextStyle& style, Vector2 size) const;
    CachedText& LaidOut(const std::string& text, const TextBox& box);
    // The text laid out in `box` (canvas units) and its pictures at `pixelsPerUnit`; null
    // when there is nothing to draw.
    const CachedText::Raster* TextPictures(const std::string& text, const TextBox& box, float pixelsPerUnit, int align,
                                           const TextLayout*& layout);
    // Cache keys are built in a kept string: std::to_string would allocate on every draw.
    static void AppendNumber(std::string& out, long long value);
    void Rasterise(CachedTexture& into, const std::string& lines, int pixelSize, bool bold, int outlinePx, int align);
    void DropUnusedTexts();
    void DrawSpritePart(const Sprite& sprite, const Rect& r, const Color& tint, float amount, float angleDegrees,
                        bool mirrored);
    void Adopt(CachedTexture& cached, SDL_Surface* surface);
    TextureInfo InfoOf(const SDL_Texture* texture) const;
    SDL_Rect TargetRect() const;
    SDL_Rect CurrentClip() const;
    SDL_Texture* OffscreenTarget();
    void Blit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const Color& tint, float angleDegrees,
              bool mirrored = false);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // The whole texture drawn at another size than its own.
    void BlitStretched(SDL_Texture* texture, const SDL_FRect& dst, const Color& tint);
    // After each call recorded: a static one may go to the layer.
    void Recorded(bool added);
    SDL_Texture* ImageTexture(const std::string& file, float& w, float& h);
    SDL_Texture* EmojiTexture(const std::string& emoji, float& w, float& h);
    // The picture of `sourceKey` at exactly width x height pixels (cached), or `source`.
    SDL_Texture* SizedTexture(const std::string& sourceKey, SDL_Texture* source, int width, int height);
    // Lines as laid out ('\n' between them), at `pixelSize`.
    void ApplyClip();
    void FillWindowRect(const SDL_Rect& windowRect, const Color& c);
    SDL_Texture* DiscTexture(int radius);
    void FillConvex(const std::vector<SDL_FPoint>& windowPoints, const Color& c, bool feather);
    void TexturedFan(SDL_Texture* texture, const Rect& r, const Color& tint, float amount);
    void RoundedRectPoints(const Rect& r, float radius, int segments, std::vector<SDL_FPoint>& points) const;
    void CirclePoints(Vector2 center, float radius, std::vector<SDL_FPoint>& points) const;

    SDL_Renderer* renderer;
    Letterbox letterbox;
    const SpriteLibrary* sprites;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<FontMetrics> metrics;
    std::unique_ptr<TextLayouter> layouter;
    std::unordered_map<std::string, CachedText> texts;
    float textScale = 1;
    std::map<std::string, std::unique_ptr<CachedTexture>> textures;
    // Full-size pictures kept to make sized copies from.
    std::map<std::string, SDL_Surface*> sourceSurfaces;
    std::vector<Rect> clips;
    SDL_Rect clipRect{};
    std::uint64_t frame = 0;
    // Recording: the frame being drawn and the one on the target now.
    std::unique_ptr<DrawList> drawn, next;
    std::vector<SDL_Rect> damage;
    std::unique_ptr<TileGrid> damageGrid;
    std::uint64_t damagedPixels = 0;
    bool fullRedraw = true;
    SDL_Surface* targetSurface;
    std::uint32_t targetFormat;
    // The layer of static drawing: whether it may be used, whether this frame uses it,
    // whether the calls now recorded are static, and whether this frame and the last
    // one made any (a frame uses the layer when the last one had static calls).
    std::unique_ptr<StaticLayer> layer;
    bool layerAllowed = true;
    bool layering = false;
    bool recordingStatic = false;
    bool staticSeen = false;
    bool staticWanted = false;
    bool useOffscreen = false;
    SDL_Texture* offscreen = nullptr;
    struct { int x = 0, y = 0; } offscreenSize;
    std::unordered_map<const SDL_Texture*, TextureInfo> serials;
    std::uint64_t lastSerial = 0;
    // Kept between calls so that a steady frame allocates nothing.
    std::string keyScratch, sourceKeyScratch;
    // The discs of `textures` by radius: rounded corners, circles and road joins ask for
    // hundreds a frame, and a string key costs more than the rest of the call.
    std::vector<CachedTexture*> discsByRadius;
    std::vector<SDL_FPoint> pointScratch, innerPointScratch;
    std::vector<SDL_Vertex> vertexScratch;
    std::vector<int> indexScratch;
};

}  // namespace Tallgrass::Engine
