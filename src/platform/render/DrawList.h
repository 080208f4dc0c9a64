#pragma once

// DrawList: one frame's drawing as a list of renderer calls in window pixels, kept
// instead of run at once. The frame is drawn by comparing it with the list drawn last:
// only the pixels that a changed call covers (in the old frame or the new one) are drawn
// again, by replaying every call of the new frame that touches them with the clip set to
// them. Pixels outside see the same calls in the same order as before, so they already
// hold the right colours and the picture equals a full redraw pixel for pixel.
//
// A frame that draws what the last one drew costs the comparison and nothing else; the
// application then also skips presenting it.
//
// The comparison pairs the two lists' calls in order (a call that came or went is
// skipped over by a short look ahead), so a call added in the middle of the frame costs
// its own pixels, not everything between it and the end.

#include <cstdint>
#include <vector>

#include <SDL_render.h>

namespace Tallgrass::Engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Geometry, Copy };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{255, 255, 255, 255};  // fill colour, or the texture's colour and alpha mod
    // Textures are compared by serial: a freed texture's address may come back for another.
    std::uint64_t textureSerial = 0;
    SDL_Texture* texture = nullptr;
    // The texture's pixels, when kept: a copy onto a surface may then skip SDL.
    const SDL_Surface* pixels = nullptr;
    bool hasSource = false;
    SDL_Rect source{};
    SDL_Rect fill{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_Rect clip{};  // always set: the whole target when nothing clips
    // Every pixel the call may change, inside `clip`.
    SDL_Rect bounds{};
};

class TileGrid;

class DrawList {
public:
    void Reset(SDL_Rect targetRect);
    const SDL_Rect& TargetRect() const { return target; }

    // Each returns false (and records nothing) when the call cannot change a pixel.
    bool AddFill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& clip);
    bool AddGeometry(SDL_Texture* texture, std::uint64_t serial, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, const SDL_Rect& clip);
    bool AddCopy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* source, const SDL_FRect& target,
                 SDL_Color tint, double angle, const SDL_Rect& clip, SDL_RendererFlip flip = SDL_FLIP_NONE,
                 SDL_BlendMode blend = SDL_BLENDMODE_BLEND, const SDL_Surface* pixels = nullptr);
    // Moves the last call recorded here to the end of `other`.
    void MoveLastTo(DrawList& other);

    std::size_t Size() const { return commands.size(); }
    const std::vector<DrawCommand>& Commands() const { return commands; }

    // Whether two recorded calls draw the same pixels.
    static bool Same(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb);

    // Runs the calls, each clipped to `area` as well as to its own clip. `surface`: the
    // renderer's target when it is one (headless), which tinted copies of kept pixels
    // are blended into directly (see SoftBlend).
    void Replay(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Surface* surface = nullptr) const;

private:
    bool Push(DrawCommand command);

    SDL_Rect target{};
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Marks in `grid` the pixels where `drawn` and `next` may differ (nothing: the same
// picture).
void MarkDamage(const DrawList& drawn, const DrawList& next, TileGrid& grid);

}  // namespace Tallgrass::Engine
