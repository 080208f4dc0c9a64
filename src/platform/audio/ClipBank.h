#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/audio/synth/ClipSynthesis.h"

struct Mix_Chunk;

namespace Tallgrass::Engine {

// The clips of the clip library as mixer chunks, synthesized and converted to the
// device's format the first time each is asked for, and freed with the bank.
//
// While the output is held (a browser plays nothing before the page's first tap) a clip
// may instead be asked for later: it is then made a piece at a time by Work, in the
// spare time of frames, rather than in one long frame.
class ClipBank {
public:
    // Called with the chunk of a clip asked for later (nullptr when it failed).
    using ChunkReady = std::function<void(Mix_Chunk*)>;

    ClipBank() = default;
    ~ClipBank();
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    // The chunk of a clip, made now if it is not ready (a clip being made a piece at a
    // time is finished at once); nullptr for an unknown name (logged once) or when the
    // mixer refuses it.
    Mix_Chunk* Get(const std::string& clipName);
    // Whether the clip's chunk is made (or has failed).
    bool Ready(const std::string& clipName) const { return chunks.contains(clipName); }

    // Calls `ready` once the clip is ready: at once if it is, else when Work or Get has
    // made it. The bank holds `ready` weakly, so a request whose owner went away is
    // dropped, and keeps it alive while calling it.
    void GetLater(const std::string& clipName, std::weak_ptr<ChunkReady> ready);
    // Makes clips asked for later, a piece at a time, for about `seconds` (at least one
    // piece while any is left; all of them when `seconds` is negative).
    void Work(double seconds);
    bool Working() const { return !making.empty(); }

    bool OutputHeld() const { return outputHeld; }
    void SetOutputHeld(bool held) { outputHeld = held; }

private:
    struct Making {
        std::string clipName;
        Services::Audio::ClipSynthesis synthesis;
        std::vector<std::weak_ptr<ChunkReady>> waiting;
    };

    std::vector<Making>::iterator BeingMade(const std::string& clipName);
    // The synthesized clip as a chunk in the device's format, remembered.
    Mix_Chunk* Load(const std::string& clipName, const Services::Audio::PcmClip& clip);
    // Does one piece of the first clip being made; false when there was none.
    bool WorkOnePiece();
    void Finish(std::vector<Making>::iterator clip);

    std::map<std::string, Mix_Chunk*> chunks;  // nullptr remembers a clip that failed
    std::vector<Making> making;                // in the order they were asked for
    bool outputHeld = false;
};

}  // namespace Tallgrass::Engine
