#pragma once

// SoftBlend: the blits SDL 2.26 does slowest in a headless run, onto an RGBA32 surface.
// A tinted or faded picture (ARGB8888, with colour or alpha modulation) has no loop of
// its own in SDL: it takes SDL's generic one, which goes through the pixel formats for
// every pixel of every call. Texts, shadows and faded sprites all go there. An untinted
// picture takes a loop that still unpacks every pixel through the formats; a mirrored
// one (an animal facing left) is first copied whole into a new picture turned by SDL's
// rotation code; a translucent fill (a shadow, a panel) blends one pixel at a time
// through the formats. This is the same arithmetic over the layouts directly.
//
// Before its first use each kind (tinted, untinted, mirrored, filled) is checked against
// SDL's own on a test picture, clipped and tinted in several ways; should any byte of a
// kind differ (another SDL), SDL draws that kind as before.
//
//   if (SoftBlend::Handles(*picture, *surface, tint, mirrored)) SoftBlend::Blend(...);
//   if (SoftBlend::HandlesFill(*surface, color)) SoftBlend::Fill(...);

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_surface.h>

namespace Tallgrass::Engine::SoftBlend {

// Whether copying `picture` onto `target` with `tint` (colour and alpha modulation),
// mirrored left to right or not, is blended here: an ARGB8888 picture, an RGBA32 target,
// and the check of that kind passed.
bool Handles(const SDL_Surface& picture, const SDL_Surface& target, SDL_Color tint, bool mirrored = false);

// As SDL_RenderCopy (SDL_RenderCopyEx with a horizontal flip and no turn when
// `mirrored`) of `from` (a rectangle within `picture`) to `to` in the software renderer
// of `target`, pixel for pixel, with blend mode BLEND, the tint as colour and alpha
// modulation, and `clip` as the clip rectangle.
void Blend(const SDL_Surface& picture, const SDL_Rect& from, SDL_Surface& target, SDL_Point to, const SDL_Rect& clip,
           SDL_Color tint, bool mirrored = false);

// Whether a fill of `color` with blend mode BLEND onto `target` is blended here: an
// RGBA32 target and the check passed.
bool HandlesFill(const SDL_Surface& target, SDL_Color color);

// As SDL_RenderFillRect of `rect` with blend mode BLEND in the software renderer of
// `target`, with `clip` as the clip rectangle.
void Fill(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color);

// Draws test pictures and fills both ways and compares; the first call's answers are
// kept. True when every kind agrees.
bool AgreesWithSdl();

}  // namespace Tallgrass::Engine::SoftBlend
