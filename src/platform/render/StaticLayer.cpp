/*
 * Keeps two call lists, the one the texture shows and the one being gathered, and repaints where
 * they differ. Begin empties the gathering list, Route fills it, and Flush paints and swaps the
 * two, so they must run in that order each frame.
 */
#include "platform/render/StaticLayer.h"

#include <string>
#include <utility>

#include "core/Log.h"

namespace Tallgrass::Engine {

StaticLayer::StaticLayer() = default;

StaticLayer::~StaticLayer() { Release(); }

// SDL_DestroyRenderer frees its textures too, so this must run before the renderer goes.
void StaticLayer::Release() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    valid = false;
}

bool StaticLayer::Begin(SDL_Renderer* renderer, const SDL_Rect& target, std::uint32_t pixelFormat,
                        std::uint64_t& lastSerial) {
    if (texture && (area.w != target.w || area.h != target.h || format != pixelFormat)) Release();
    if (!texture && target.w > 0 && target.h > 0) {
        texture = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, target.w, target.h);
        if (!texture) {
            Log::Error(std::string("Cannot make the layer of the still scenery: ") + SDL_GetError());
            return false;
        }
        // Copied over whole pixels, one to one.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        serial = ++lastSerial;
        format = pixelFormat;
        valid = false;
    }
    if (!texture) return false;
    area = target;
    next.Reset(area);
    blocked.Reset(area);
    return true;
}

void StaticLayer::Route(DrawList& frame, bool isStatic) {
    const SDL_Rect& bounds = frame.Commands().back().bounds;
    if (isStatic && !blocked.Touches(bounds)) {
        frame.MoveLastTo(next);
        return;
    }
    // Static calls that stay behind block as well: a tree kept over an animal also keeps back
    // later scenery touching the tree.
    blocked.Mark(bounds);
}

void StaticLayer::Flush(SDL_Renderer* renderer, TileGrid& damage) {
    changed.Reset(area);
    if (valid)
        MarkDamage(drawn, next, changed);
    else
        changed.MarkAll();
    if (!changed.Empty()) {
        changed.Rectangles(rects);
        SDL_SetRenderTarget(renderer, texture);
        for (const SDL_Rect& r : rects) {
            next.Replay(renderer, r);
            // Repainting keeps the texture's serial, so the changed pixels are reported through
            // `damage`.
            damage.Mark(r);
        }
        SDL_SetRenderTarget(renderer, nullptr);
    }
    std::swap(drawn, next);
    next.Reset(area);
    valid = true;
}

}  // namespace Tallgrass::Engine
