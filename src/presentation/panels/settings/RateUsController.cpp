#include "presentation/panels/settings/RateUsController.h"

#include "core/Log.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "persistence/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "presentation/hud/UIController.h"
#include "services/links/ILinkOpener.h"

namespace Tallgrass::Presentation::Panels {

void RateUsController::Start() {
    container = rateUsPanel;
    preferences = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
    if (storePageAddress.empty() || !preferences) {
        // Nothing to rate the game on, or nowhere to keep the answer: the prompt never
        // comes, and its state is left alone.
        Remove();
        return;
    }
    uiController = Servarium::RequestIfRegistered<Hud::UIController>();
    timer = rateUsInterval;
    const auto* game = Servarium::RequestIfRegistered<Models::GameBase>();
    if (game && !game->IsFirstSessionEnded) timer *= intervalMultiplier;
    if (!preferences->HasKey(RateUsPrefKey)) {
        preferences->SetInt(RateUsPrefKey, Later);
        preferences->Save();
    } else if (preferences->GetInt(RateUsPrefKey, Later) != Later) {
        Remove();
    }
}

void RateUsController::Update(float deltaTime) {
    if (removed) return;
    if (timer > 0) {
        timer -= deltaTime;
        return;
    }
    // Not while its last fade-out still runs: that would hide it again at its end.
    const bool fading = rateUsPanel && rateUsPanel->ActiveSelf();
    if (!isOpen && !fading && uiController && !uiController->IsThereActivePanel()) OpenPanel();
}

void RateUsController::OpenPanel() {
    if (removed) return;
    // The prompt comes by itself: no button was pressed, so no click is heard.
    ShowPanel(AnimationCancelType::DontCancel, false);
}

void RateUsController::ClosePanel() {
    if (!isOpen) return;
    HidePanel();
    // Closed without an answer (the back key, another panel): asked again later, as
    // after "later" but for this run only. At once, it would pop up over its own fade.
    timer = LaterInterval;
}

void RateUsController::ResponseRateUs(int response) {
    if (removed) return;
    if (isOpen) HidePanel();
    preferences->SetInt(RateUsPrefKey, response);
    preferences->Save();
    switch (response) {
        case RateNow:
            Services::Links::OpenIfAvailable(storePageAddress);
            Remove();
            break;
        case Later:
            rateUsInterval = timer = LaterInterval;
            break;
        case Never:
            Remove();
            break;
        default:
            Log::Error("RateUsController::ResponseRateUs: Undefined rate us state");
            break;
    }
}

void RateUsController::Remove() {
    removed = true;
    // A fade-out of the prompt reports its end to this controller, which leaves after it.
    if (!rateUsPanel || !rateUsPanel->ActiveSelf()) Destroy();
}

void RateUsController::OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) {
    PanelBase::OnAnimationComplete(senderTransform, type);
    if (removed && !IsDestroyed()) Destroy();
}

}  // namespace Tallgrass::Presentation::Panels
