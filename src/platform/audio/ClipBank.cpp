/*
 * Turns clip names into mixer chunks: a clip is synthesized, encoded as WAV in memory and loaded
 * through SDL_mixer, and the result, failure included, is kept by name for later requests. A
 * request is either served at once or queued and advanced piece by piece from the front; both ways
 * end in Load.
 */
#include "platform/audio/ClipBank.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/Log.h"
#include "services/audio/synth/ClipLibrary.h"
#include "services/audio/synth/WavEncoder.h"

namespace Tallgrass::Engine {

using Services::Audio::ClipLibrary;

// Failed clips are stored as null and skipped; clips still being made are dropped without calling
// their waiters.
ClipBank::~ClipBank() {
    for (auto& [name, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* ClipBank::Get(const std::string& clipName) {
    if (auto it = chunks.find(clipName); it != chunks.end()) return it->second;
    auto being = BeingMade(clipName);
    if (being != making.end()) {
        // Finish erases the entry and invalidates the iterator, so the chunk is read back from the
        // map, where Load stored it.
        Finish(being);
        return chunks[clipName];
    }
    const auto clip = ClipLibrary::Synthesize(clipName);
    if (!clip) {
        Log::Error("Audio: there is no clip named " + clipName);
        // The stored null makes the next request return early, without another synthesis attempt
        // or log line.
        chunks[clipName] = nullptr;
        return nullptr;
    }
    return Load(clipName, *clip);
}

void ClipBank::GetLater(const std::string& clipName, std::weak_ptr<ChunkReady> ready) {
    auto being = BeingMade(clipName);
    if (being != making.end()) {
        // One synthesis serves every request for the same name.
        being->waiting.push_back(std::move(ready));
        return;
    }
    if (!Ready(clipName)) {
        if (auto synthesis = ClipLibrary::Begin(clipName)) {
            making.push_back({clipName, std::move(*synthesis), {std::move(ready)}});
            return;
        }
    }
    // Ready, or unknown: Get says which, once.
    Mix_Chunk* chunk = Get(clipName);
    if (auto call = ready.lock()) (*call)(chunk);
}

std::vector<ClipBank::Making>::iterator ClipBank::BeingMade(const std::string& clipName) {
    return std::find_if(making.begin(), making.end(), [&](const Making& m) { return m.clipName == clipName; });
}

void ClipBank::Work(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The time is checked only after a piece, so a long piece can overrun the budget; a negative
    // budget ends only when the list is empty.
    while (WorkOnePiece())
        if (seconds >= 0 && Clock::now() >= end) return;
}

bool ClipBank::WorkOnePiece() {
    if (making.empty()) return false;
    // The conversion to the device's format is the last piece, after the synthesis's own.
    if (making.front().synthesis.Done())
        Finish(making.begin());
    else
        making.front().synthesis.Step();
    return true;
}

void ClipBank::Finish(std::vector<Making>::iterator clip) {
    // Out of the list first: those called may ask the bank for more.
    Making done = std::move(*clip);
    making.erase(clip);
    while (done.synthesis.Step()) continue;
    Mix_Chunk* chunk = Load(done.clipName, done.synthesis.TakeClip());
    for (const auto& waiting : done.waiting)
        if (auto call = waiting.lock()) (*call)(chunk);
}

Mix_Chunk* ClipBank::Load(const std::string& clipName, const Services::Audio::PcmClip& clip) {
    // SDL reads straight from this buffer, so it must live until the load returns; the final
    // argument 1 frees the stream, not these bytes.
    const auto wav = Services::Audio::EncodeWav(clip);
    // The chunk is converted to the device's format and owns its copy of the samples.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Error("Audio: the clip " + clipName + " cannot be loaded: " + Mix_GetError());
    chunks[clipName] = chunk;
    return chunk;
}

}  // namespace Tallgrass::Engine
