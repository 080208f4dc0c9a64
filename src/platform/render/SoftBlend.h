#pragma once

// SoftBlend: the one blit SDL 2.26 does slowest in a headless run. A tinted or faded
// picture (ARGB8888, with colour or alpha modulation) blended onto an RGBA32 surface has
// no loop of its own in SDL: it takes SDL's generic one, which goes through the pixel
// formats for every pixel of every call. Texts, shadows and faded sprites all go there.
// This is the same arithmetic over the two layouts directly, for copies pixel for pixel.
//
// Before its first use the blend is checked against SDL's own on a test picture, clipped
// and tinted in several ways; should any byte differ (another SDL), SDL blends as before.
//
//   if (SoftBlend::Handles(*picture, *surface, tint)) SoftBlend::Blend(...);

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_surface.h>

namespace Tallgrass::Engine::SoftBlend {

// Whether copying `picture` onto `target` with `tint` (colour and alpha modulation) is
// blended here: an ARGB8888 picture, an RGBA32 target, a tint that changes something,
// and the check passed.
bool Handles(const SDL_Surface& picture, const SDL_Surface& target, SDL_Color tint);

// As SDL_BlitSurface of `from` (a rectangle within `picture`) to `to` with blend mode
// BLEND, the tint as colour and alpha modulation, and `clip` as the target's clip
// rectangle.
void Blend(const SDL_Surface& picture, const SDL_Rect& from, SDL_Surface& target, SDL_Point to, const SDL_Rect& clip,
           SDL_Color tint);

// Blends a test picture both ways and compares; the first call's answer is kept.
bool AgreesWithSdl();

}  // namespace Tallgrass::Engine::SoftBlend
