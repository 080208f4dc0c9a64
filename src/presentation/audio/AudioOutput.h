#pragma once

#include <map>
#include <memory>

#include "platform/scene/Component.h"
#include "services/audio/AudioEntityCollection.h"
#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Engine {
class AudioMixer;
}

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

// The scene's hold on the audio engine: the mixer (when the run has none yet), one
// channel per mixer group at the group's volume, and the music channel. It lives on
// the scene's audio object and releases them with it.
class AudioOutput : public Engine::Component {
public:
    static constexpr const char* MusicClip = "MainTheme";
    // Mixer channels per group: this many one-shots of a group overlap.
    static constexpr int ChannelsPerGroup = 4;

    explicit AudioOutput(const std::vector<AudioMixerGroupSetting>& groups);
    ~AudioOutput() override;

    ISoundChannel* GroupChannel(AudioMixerGroupType type) const;
    // The settings' music channel: the theme loops on it.
    ISoundChannel& MusicChannel() { return *music; }

protected:
    // The mixer's work of the frame (clips made while a browser holds the sound back).
    void Update(float deltaTime) override;

private:
    std::unique_ptr<Engine::AudioMixer> ownMixer;
    Engine::AudioMixer* mixer = nullptr;  // its own or the run's
    std::map<AudioMixerGroupType, std::unique_ptr<ISoundChannel>> groupChannels;
    std::unique_ptr<ISoundChannel> music;
};

}  // namespace Tallgrass::Presentation::Audio
