#include "presentation/session/GameDriver.h"

#include "core/Servarium.h"
#include "game/Game.h"
#include "game/GameLifecycle.h"
#include "platform/scene/Scene.h"
#include "presentation/session/IGameViewBinder.h"

namespace Tallgrass::Presentation::Session {

GameDriver::GameDriver(Models::GameLifecycle& gameLifecycle, Notifications events, bool ready)
    : lifecycle(gameLifecycle), notifications(events), readyWhenLoaded(ready) {}

void GameDriver::Awake() {
    // The scene's other components are awake by now, so a view that listens for the
    // fresh game's environments hears them.
    lifecycle.Load();
    endOfFrame = GetScene().OnEndOfFrame([this] { lifecycle.EndOfFrameUpdate(); });
    if (notifications.paused)
        paused = notifications.paused->Subscribe([this](bool pauseStatus) { lifecycle.Pause(pauseStatus); });
    if (notifications.quitRequested) quitRequested = notifications.quitRequested->Subscribe([this] { lifecycle.Quit(); });
}

void GameDriver::Start() { StartRoutine(FinishStartUp()); }

void GameDriver::Update(float deltaTime) { lifecycle.Update(deltaTime); }

Engine::Routine GameDriver::FinishStartUp() {
    // Every view has started by the next frame.
    co_await Engine::NextFrame();
    Models::Game& game = lifecycle.Game();
    if (auto* binder = Servarium::RequestIfRegistered<IGameViewBinder>())
        binder->BindViews(game);
    else
        lifecycle.BindWithoutViews();
    lifecycle.FinishStart();
    if (readyWhenLoaded) game.OnGameReady();
}

}  // namespace Tallgrass::Presentation::Session
