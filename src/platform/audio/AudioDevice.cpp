#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "core/Log.h"

namespace Tallgrass::Engine {
namespace {

bool OpenMixer() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(AudioDevice::Frequency, AUDIO_S16SYS, AudioDevice::Channels, 1024) == 0;
}

}  // namespace

AudioDevice::AudioDevice() {
    open = OpenMixer();
    if (!open) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = OpenMixer();
        if (open) {
            Log::Warning("Audio: no sound device (" + reason + "); sounds are mixed but not heard");
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            Log::Warning("Audio: no audio device could be opened (" + reason + "); the game runs silently");
        }
    }
}

AudioDevice::~AudioDevice() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Tallgrass::Engine
