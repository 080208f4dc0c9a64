#pragma once

#include <memory>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "services/audio/AudioEntity.h"
#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

// One pooled sound source: a scene object with its own channel. It is free while its
// object is inactive; playing activates it, stopping deactivates it. A sound that
// does not loop frees its element once it has played out.
class AudioSourceElement : public Engine::Component {
public:
    // Without a channel, it takes one from the audio mixer when first used.
    explicit AudioSourceElement(std::unique_ptr<ISoundChannel> channel = nullptr);

    // Plain stereo, looping as the row says.
    void PlayAudio2D(const AudioEntity& entity);
    // Once, positioned at a world point as the main camera hears it.
    void PlayAudio3D(const std::string& clip, Engine::Vector3 position);
    void PlayOneShot(const AudioEntity& entity);
    void Stop();
    void SetVolume(float volume);

    ISoundChannel& Channel();

protected:
    void Update(float deltaTime) override;

private:
    void Activate();

    std::unique_ptr<ISoundChannel> channel;
    bool looping = false;
};

}  // namespace Tallgrass::Presentation::Audio
