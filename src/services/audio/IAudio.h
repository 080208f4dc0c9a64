#pragma once

#include "core/IService.h"
#include "core/Servarium.h"
#include "services/audio/SoundType.h"

// The sound-effect service, found in the registry under this interface. Callers only
// say which sound to play or stop; sound settings and channels are the service's.
class IAudio : public Tallgrass::IService {
public:
    virtual void Play(Tallgrass::Services::Audio::SoundType soundType) = 0;
    virtual void Stop(Tallgrass::Services::Audio::SoundType soundType) = 0;
};

namespace Tallgrass::Services::Audio {

// Plays through the registered service, or does nothing when none is registered (a
// headless tool, a test).
inline void PlayIfAvailable(SoundType type) {
    if (auto* audio = Servarium::RequestIfRegistered<IAudio>()) audio->Play(type);
}
inline void StopIfAvailable(SoundType type) {
    if (auto* audio = Servarium::RequestIfRegistered<IAudio>()) audio->Stop(type);
}

}  // namespace Tallgrass::Services::Audio
