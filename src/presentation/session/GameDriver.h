#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Tallgrass::Models {
class GameLifecycle;
}

namespace Tallgrass::Presentation::Session {

// Runs the game's life cycle in a scene, the same in the window and in a script: the
// game loads when the driver wakes, its views are bound a frame later, the model's
// update comes before every other update of a frame (the driver's object is the
// scene's first) and its end-of-frame update after them, and the engine's pause and
// quit notifications reach the life cycle.
class GameDriver final : public Engine::Component {
public:
    struct Notifications {
        Event<bool>* paused = nullptr;
        Event<>* quitRequested = nullptr;
    };

    // `readyWhenLoaded`: a scene without a loading screen declares the game ready as
    // soon as it has loaded, since there is no opening animation to wait for.
    GameDriver(Models::GameLifecycle& lifecycle, Notifications notifications, bool readyWhenLoaded);

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    Engine::Routine FinishStartUp();

    Models::GameLifecycle& lifecycle;
    Notifications notifications;
    bool readyWhenLoaded;
    ScopedConnection endOfFrame;
    ScopedConnection paused;
    ScopedConnection quitRequested;
};

}  // namespace Tallgrass::Presentation::Session
