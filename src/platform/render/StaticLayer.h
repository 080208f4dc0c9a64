#pragma once

// StaticLayer: what the things that stay put draw (the ground, the fences, the scenery),
// kept in a texture of the target's size. The layer is drawn like the target itself: by
// comparing its calls with the ones it holds and redrawing only where they differ, so
// it is drawn whole when the camera moves or zooms and in part when a static renderer
// changes. A frame then draws one copy of the layer and, over it, what moves.
//
// A static call goes to the layer only when no call drawn before it in the frame and kept
// out of the layer touches its pixels: every pixel then sees the same calls in the same
// order as when the frame's calls run one after the other, so the picture is the same.
// A static call that something moving lies under (an animal walking behind a tree)
// stays in the frame at its place for as long as it does.
//
//   if (layer.Begin(renderer, target, format, serials)) frame.AddCopy(layer.Texture(), ...);
//   frame.Add...(...); layer.Route(frame, isStatic);    // after every recorded call
//   layer.Flush(renderer, damage);                       // before the frame is drawn

#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "platform/render/DrawList.h"
#include "platform/render/TileGrid.h"

namespace Tallgrass::Engine {

class StaticLayer {
public:
    StaticLayer();
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // Starts a frame over `area`, making the texture (of `format`, the target's) when it
    // is missing or of another size; a new texture takes the serial after `lastSerial`.
    // False when no texture can be made: the frame is then drawn without a layer.
    bool Begin(SDL_Renderer* renderer, const SDL_Rect& area, std::uint32_t format, std::uint64_t& lastSerial);
    SDL_Texture* Texture() const { return texture; }
    std::uint64_t Serial() const { return serial; }

    // Takes the call just recorded at the end of `frame` into the layer when it may go
    // there (see above).
    void Route(DrawList& frame, bool isStatic);

    // Draws what changed in the layer into its texture and marks those pixels in
    // `damage`. Leaves the renderer drawing to the window.
    void Flush(SDL_Renderer* renderer, TileGrid& damage);

    // The next flush draws the whole layer.
    void Invalidate() { valid = false; }
    // Frees the texture while no frame uses the layer.
    void Release();

    // Calls in the layer as last flushed.
    std::size_t CallCount() const { return drawn.Size(); }

private:
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};
    std::uint32_t format = 0;
    std::uint64_t serial = 0;
    bool valid = false;
    DrawList drawn, next;
    // Pixels under the frame's calls kept out of the layer so far.
    TileGrid blocked{8};
    TileGrid changed;
    std::vector<SDL_Rect> rects;
};

}  // namespace Tallgrass::Engine
