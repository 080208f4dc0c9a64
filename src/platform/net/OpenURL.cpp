/*
 * Passes a link to SDL, which reports success as 0, and turns failure into a logged warning.
 */
#include "platform/net/OpenURL.h"

#include <SDL.h>

#include "core/Log.h"

namespace Tallgrass::Engine {

bool OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open link " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace Tallgrass::Engine
