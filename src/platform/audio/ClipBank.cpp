#include "platform/audio/ClipBank.h"

#include <SDL_mixer.h>

#include "core/Log.h"
#include "services/audio/synth/ClipLibrary.h"
#include "services/audio/synth/WavEncoder.h"

namespace Tallgrass::Engine {

ClipBank::~ClipBank() {
    for (auto& [name, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* ClipBank::Get(const std::string& clipName) {
    if (auto it = chunks.find(clipName); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto clip = Services::Audio::ClipLibrary::Synthesize(clipName)) {
        const auto wav = Services::Audio::EncodeWav(*clip);
        // The chunk is converted to the device's format and owns its copy of the samples.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) Log::Error("Audio: the clip " + clipName + " cannot be loaded: " + Mix_GetError());
    } else {
        Log::Error("Audio: there is no clip named " + clipName);
    }
    chunks[clipName] = chunk;
    return chunk;
}

}  // namespace Tallgrass::Engine
