#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"
#include "services/audio/AudioEntity.h"
#include "services/audio/AudioEntityCollection.h"
#include "services/audio/IAudio.h"
#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

class AudioPooler;
class AudioSourceElement;

// Which channel plays a mixer group's one-shots.
struct AudioMixerGroupInfo {
    AudioMixerGroupType audioMixerGroupType = AudioMixerGroupType::Animals;
    Tallgrass::Services::Audio::ISoundChannel* audioSource = nullptr;
};

// The game's sound effects: the registry's IAudio. Short sounds play as one-shots on
// their group's channel; looping sounds hold a pooled element until they are stopped.
// Everything is silent until the settings switch sound on.
class AudioController : public Tallgrass::Engine::Component, public IAudio {
public:
    using SoundType = Tallgrass::Services::Audio::SoundType;
    using AudioEntity = Tallgrass::Services::Audio::AudioEntity;
    using SoundTypeComparer = Tallgrass::Services::Audio::SoundTypeComparer;

    Tallgrass::Services::Audio::AudioEntityCollection audioEntityCollection;
    std::vector<AudioMixerGroupInfo> audioMixerGroupInfos;
    AudioPooler* audioPooler = nullptr;

    bool IsSoundOn = false;

    void Play(SoundType soundType) override;
    void Stop(SoundType soundType) override;

    // The element now playing a type's loop, if any.
    AudioSourceElement* PlayingElement(SoundType soundType) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Tallgrass::Services::Audio::ISoundChannel*> audioSources;
    std::map<SoundType, std::vector<AudioEntity>, SoundTypeComparer> audioEntitiesBySoundType;
    std::map<SoundType, AudioSourceElement*, SoundTypeComparer>
        audioSourceElementsBySoundType;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Audio
