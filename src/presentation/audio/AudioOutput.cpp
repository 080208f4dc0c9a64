/*
 * Finds or creates the mixer, then builds the channels on it and updates it each frame.
 * NewSoundChannel looks the mixer up in the registry, so a channel made before it is there would
 * be silent. GroupChannel lends out pointers that stay owned here and are good only while this
 * component lives.
 */
#include "presentation/audio/AudioOutput.h"

#include "core/Servarium.h"
#include "platform/audio/AudioMixer.h"
#include "presentation/audio/SilentChannel.h"

namespace Tallgrass::Presentation::Audio {

AudioOutput::AudioOutput(const std::vector<AudioMixerGroupSetting>& groups) {
    if (Servarium::GetServicesCount<Engine::AudioMixer>() == 0) ownMixer = std::make_unique<Engine::AudioMixer>();
    mixer = Servarium::Request<Engine::AudioMixer>();
    for (const AudioMixerGroupSetting& group : groups)
        groupChannels[group.type] = NewSoundChannel(ChannelsPerGroup, group.volume);
    music = NewSoundChannel(1, 0.5f);
}

AudioOutput::~AudioOutput() {
    // The channels go before the mixer they play on.
    music.reset();
    groupChannels.clear();
}

void AudioOutput::Update(float) {
    mixer->Update();
}

// Gives null for a group that the sound table doesn't list.
ISoundChannel* AudioOutput::GroupChannel(AudioMixerGroupType type) const {
    auto it = groupChannels.find(type);
    return it == groupChannels.end() ? nullptr : it->second.get();
}

}  // namespace Tallgrass::Presentation::Audio
