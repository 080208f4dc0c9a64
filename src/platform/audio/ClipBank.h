#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Tallgrass::Engine {

// The clips of the clip library as mixer chunks, synthesized and converted to the
// device's format the first time each is asked for, and freed with the bank.
class ClipBank {
public:
    ClipBank() = default;
    ~ClipBank();
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    // The chunk of a clip; nullptr for an unknown name (logged once) or when the
    // mixer refuses it.
    Mix_Chunk* Get(const std::string& clipName);

private:
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr remembers a clip that failed
};

}  // namespace Tallgrass::Engine
