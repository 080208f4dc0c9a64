#pragma once

#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Hud {

// The start of a run: the opening splash stays a moment and fades while the game
// loads; the game is declared ready once both have happened. Without the splash (a
// script) the game is ready as soon as it has loaded.
class LoadingManager final : public Engine::Component, public IService {
public:
    // Seconds the splash stays fully visible, then the seconds of its fade.
    static constexpr float WaitingTime = 2.0f;
    static constexpr float FadeTime = 0.5f;

    Engine::SceneObject* openerGo = nullptr;
    bool showOpener = true;

    // The splash has faded away (its listener calls this), or there is none.
    void OnOpenerAnimationComplete();
    bool IsGameReady() const { return declaredReady; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckReady();

    bool isGameLoaded = false;
    bool isOpenerAnimationCompleted = false;
    bool declaredReady = false;
    bool registered = false;
    ScopedConnection gameLoaded;
    ScopedConnection openerFinished;
};

}  // namespace Tallgrass::Presentation::Hud
