/*
 * Holds back the start of play until two things have happened in either order: the splash is over
 * and the game has loaded. Each sets its own flag and calls CheckReady, which tells GameBase once
 * both are set. The splash's end comes through the listener's event, or straight from Start when
 * there is no splash.
 */
#include "presentation/hud/LoadingManager.h"

#include "core/Servarium.h"
#include "game/GameBase.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/animations/OpenerAnimationListener.h"

namespace Tallgrass::Presentation::Hud {

using Animations::AnimationsController;
using Models::Animations::AnimationCancelType;

void LoadingManager::Start() {
    Servarium::Register<LoadingManager>(this);
    registered = true;
    // Before the splash can finish: a splash without a listener reports nothing.
    openerFinished = Animations::OpenerAnimationListener::OpenerAnimationFinished.Subscribe(
        [this] { OnOpenerAnimationComplete(); });
    if (showOpener && openerGo) {
        openerGo->SetActive(true);
        if (auto* group = openerGo->GetComponent<Engine::CanvasGroup>()) group->alpha = 1;
        // Two seconds in full view and half a second of fading, so the splash takes about 2.5
        // seconds.
        AnimationsController::FadeOut(*openerGo, AnimationCancelType::DontCancel, FadeTime, WaitingTime);
    } else {
        // No load has been noted yet at this point, so this only sets the splash's flag and
        // removes the hidden splash; the game becomes ready with the event below.
        OnOpenerAnimationComplete();
    }
    gameLoaded = Models::GameBase::GameLoaded.Subscribe([this] {
        isGameLoaded = true;
        CheckReady();
    });
}

void LoadingManager::OnDestroy() {
    if (registered) Servarium::Unregister<LoadingManager>(this);
    registered = false;
}

void LoadingManager::OnOpenerAnimationComplete() {
    // Public and also called by the event, so a second call must do nothing.
    if (isOpenerAnimationCompleted) return;
    isOpenerAnimationCompleted = true;
    openerFinished.Disconnect();
    CheckReady();
    if (openerGo) {
        openerGo->Destroy();
        // Cleared so that nothing follows the pointer to the destroyed splash.
        openerGo = nullptr;
    }
}

void LoadingManager::CheckReady() {
    if (declaredReady || !isGameLoaded || !isOpenerAnimationCompleted) return;
    // Set before the call, so OnGameReady is reached once even if it leads back here.
    declaredReady = true;
    if (auto* game = Servarium::RequestIfRegistered<Models::GameBase>()) game->OnGameReady();
}

}  // namespace Tallgrass::Presentation::Hud
