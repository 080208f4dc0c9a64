#include "platform/input/Rumble.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tallgrass::Engine {
namespace {

// The rumble device is looked up once, on first use, and kept for the whole run.
SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

}  // namespace

void Rumble(long milliseconds) {
    static SDL_Haptic* const rumble = OpenRumble();
    if (!rumble || milliseconds <= 0) return;
    const long capped = std::min<long>(milliseconds, std::numeric_limits<std::uint32_t>::max());
    SDL_HapticRumblePlay(rumble, 1.0f, static_cast<Uint32>(capped));
}

}  // namespace Tallgrass::Engine
