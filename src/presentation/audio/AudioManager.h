#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "services/audio/AudioEntity.h"
#include "services/audio/AudioEntityCollection.h"

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

class AudioPooler;

// Positioned sounds at a world point, one of a type's clips at random, on pooled
// elements. One per scene: a second one removes its object when it wakes.
class AudioManager : public Engine::Component {
public:
    static AudioManager* Instance() { return instance; }

    AudioEntityCollection audioEntityCollection;

    void PlaySound3D(SoundType soundType, Engine::Vector3 position);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline AudioManager* instance = nullptr;
    AudioPooler* audioPooler = nullptr;
    std::map<SoundType, std::vector<std::string>, SoundTypeComparer> clipsBySoundType;
};

}  // namespace Tallgrass::Presentation::Audio
