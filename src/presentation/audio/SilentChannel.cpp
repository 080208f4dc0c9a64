#include "presentation/audio/SilentChannel.h"

#include <memory>

#include "core/Servarium.h"
#include "platform/audio/AudioMixer.h"

namespace Tallgrass::Services::Audio {

std::unique_ptr<ISoundChannel> NewSoundChannel(int mixerChannels, float volume) {
    if (Servarium::GetServicesCount<Engine::AudioMixer>() > 0)
        return Servarium::Request<Engine::AudioMixer>()->CreateChannel(mixerChannels, volume);
    return std::make_unique<SilentChannel>();
}

}  // namespace Tallgrass::Services::Audio
