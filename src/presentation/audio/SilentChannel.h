#pragma once

#include <memory>

#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

// The channel of a run without an audio engine: it accepts everything and plays nothing.
class SilentChannel final : public ISoundChannel {
public:
    void PlayOneShot(const std::string&) override {}
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    bool IsPlaying() const override { return false; }
    void SetVolume(float) override {}
    void SetMute(bool) override {}
    void SetPlacement(const StereoPlacement*) override {}
};

// A channel from the registered audio mixer, or a silent one when there is none.
std::unique_ptr<ISoundChannel> NewSoundChannel(int mixerChannels = 1, float volume = 1.0f);

}  // namespace Tallgrass::Presentation::Audio
