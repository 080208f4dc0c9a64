#pragma once

#include <memory>

#include "core/IService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipBank.h"
#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Engine {

// The run's audio engine: the device, the clips and the mixer channels handed out to
// the scene's sound sources. Registered while it lives, so scene components can ask
// it for channels.
class AudioMixer final : public IService {
public:
    AudioMixer();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // False when the game runs silently.
    bool IsLive() const { return device.IsOpen(); }

    // A new sound channel over `mixerChannels` mixer channels of its own (several let
    // one-shots overlap), at `volume`.
    std::unique_ptr<Services::Audio::ISoundChannel> CreateChannel(int mixerChannels = 1, float volume = 1.0f);

    // Once a frame: while the output is held, clips asked for later are made in about
    // WorkSecondsPerFrame; once it plays, what is left of them at once, so that they
    // start with the first sound the player hears.
    void Update();
    static constexpr double WorkSecondsPerFrame = 0.006;

    ClipBank& Clips() { return clips; }
    // Whether any channel is still sounding (always false when silent).
    bool AnyPlaying() const;

private:
    AudioDevice device;
    ClipBank clips;
    int allocated = 0;
};

}  // namespace Tallgrass::Engine
