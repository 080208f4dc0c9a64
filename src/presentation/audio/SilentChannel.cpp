/*
 * Looks for the mixer once, when the channel is made, so a channel handed out before the mixer
 * registers stays silent for good.
 */
#include "presentation/audio/SilentChannel.h"

#include <memory>

#include "core/Servarium.h"
#include "platform/audio/AudioMixer.h"

namespace Tallgrass::Presentation::Audio {

std::unique_ptr<ISoundChannel> NewSoundChannel(int mixerChannels, float volume) {
    if (auto* mixer = Servarium::RequestIfRegistered<Engine::AudioMixer>())
        return mixer->CreateChannel(mixerChannels, volume);
    return std::make_unique<SilentChannel>();
}

}  // namespace Tallgrass::Presentation::Audio
