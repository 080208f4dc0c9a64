#pragma once

#include "core/Event.h"
#include "core/IService.h"

namespace Tallgrass::Models {

class GameBase;

// The root's part that every host of the game shares: the game it drives and the rule
// that turns the platform's pause notifications into AppPaused.
class GameControllerBase : public IService {
public:
    ~GameControllerBase() override = default;

    // Every pause notification after the platform's first one: true when the app goes
    // to the background, false when it returns.
    static inline StaticEvent<bool> AppPaused;

    Models::GameBase* GameBase() const { return gameBase; }

protected:
    // The first notification after start-up (the platform saying that the app runs) is
    // swallowed; the first real pause marks the first session as ended.
    void OnApplicationPause(bool pauseStatus);

    Models::GameBase* gameBase = nullptr;
    bool isFirstPause = true;
};

}  // namespace Tallgrass::Models
