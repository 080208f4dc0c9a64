#pragma once

namespace Tallgrass::Engine {

// The game's audio output, opened once per run. When the system's device cannot be
// opened it falls back to SDL's dummy driver (sound is mixed, nothing is heard); when
// even that fails the game runs silently, which is said once in the log.
//
// A closed device is not shut down: SDL would wait for its audio thread. The device is
// halted and kept for the next AudioDevice of the run, or left to the process's exit.
// Only a recording (SDL's disk driver) is closed, so that its file is complete.
class AudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    // Headless runs: open a device only when SDL_AUDIODRIVER names one (a script that
    // records its sound); otherwise sounds go nowhere and nothing waits on a device.
    static void OpenOnlyWhenNamed(bool value);
    // Whether the output plays nothing yet though it is open: a browser holds a page's
    // sound back until its first tap, click or key. Never so outside a browser.
    static bool OutputHeld();

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open; }

private:
    bool open = false;
};

}  // namespace Tallgrass::Engine
