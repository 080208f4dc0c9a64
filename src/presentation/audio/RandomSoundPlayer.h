#pragma once

#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/Component.h"
#include "services/audio/SoundType.h"

class IAudio;

namespace Tallgrass::Presentation::Audio {

// The scene side of the sound services: it plays what the model asks for.
using namespace Tallgrass::Services::Audio;

// The farm's ambience: every 10 to 20 seconds one of the planted animals calls. Each
// planted animal adds one entry, so a kind planted often is heard often.
class RandomSoundPlayer : public Engine::Component, public IService {
public:
    static constexpr float MinTimeToPlay = 10.0f;
    static constexpr float MaxTimeToPlay = 20.0f;

    float Timer() const { return timer; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnGeneratorPlanted(const std::string& generatorName, bool restored);
    void PlaySound(Services::Audio::SoundType type);
    bool SoundIsOn() const;

    std::vector<Services::Audio::SoundType> soundsToPlay;
    float timer = MinTimeToPlay;
    IAudio* audioController = nullptr;
    ScopedConnection plantedConnection;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Audio
