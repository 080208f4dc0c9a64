#pragma once

namespace Tallgrass::Engine {

// The game's audio output, opened once per run. When the system's device cannot be
// opened it falls back to SDL's dummy driver (sound is mixed, nothing is heard); when
// even that fails the game runs silently, which is said once in the log.
class AudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open; }

private:
    bool open = false;
};

}  // namespace Tallgrass::Engine
