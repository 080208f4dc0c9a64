#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "core/Log.h"

namespace Tallgrass::Engine {
namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA's own handler prints a dozen "ALSA lib ..." lines on standard error when there is
// no sound card, before SDL reports the failure that we log once. SDL loads libasound
// itself; the handler is set in the same library, which stays loaded from here on.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(SilentAlsaError);
}
#else
void SilenceAlsa() {}
#endif

bool onlyWhenNamed = false;
// A device left open when its owner went away (see ~AudioDevice).
bool parked = false;

bool OpenMixer() {
    SilenceAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(AudioDevice::Frequency, AUDIO_S16SYS, AudioDevice::Channels, 1024) == 0;
}

std::string NamedDriver() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver ? driver : "";
}

// The driver the next open would pick: the environment's, else the hint's.
std::string WantedDriver() {
    std::string driver = NamedDriver();
    if (driver.empty())
        if (const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER)) driver = hint;
    return driver;
}

void CloseMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A recording must be complete when its device goes away; every other driver can be
// left running.
bool IsRecording() {
    const char* current = SDL_GetCurrentAudioDriver();
    return current && std::strcmp(current, "disk") == 0;
}

}  // namespace

void AudioDevice::OpenOnlyWhenNamed(bool value) { onlyWhenNamed = value; }

bool AudioDevice::OutputHeld() {
#ifdef __EMSCRIPTEN__
    // SDL's audio context, which the page resumes on the first tap; none under node.
    return EM_ASM_INT({
        const sdl = typeof Module !== 'undefined' && Module['SDL2'];
        return sdl && sdl.audioContext && sdl.audioContext.state !== 'running' ? 1 : 0;
    }) != 0;
#else
    return false;
#endif
}

AudioDevice::AudioDevice() {
    if (parked) {
        const char* current = SDL_GetCurrentAudioDriver();
        const std::string wanted = WantedDriver();
        parked = false;
        if (current && (wanted.empty() || wanted == current) && !(onlyWhenNamed && NamedDriver().empty())) {
            Mix_Resume(-1);
            open = true;
            return;
        }
        CloseMixer();
    }
    if (onlyWhenNamed && NamedDriver().empty()) return;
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
    if (IsRecording()) {
        CloseMixer();
        return;
    }
    // Closing waits for SDL's audio thread to end (about 60 ms with the dummy driver, at
    // every exit). The device stays open, silent, for the next owner or the process's end.
    Mix_Pause(-1);
    parked = true;
}

}  // namespace Tallgrass::Engine
