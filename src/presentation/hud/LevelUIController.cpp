/*
 * Shows the player's level and progress, and swaps them for a shaking button while a level-up
 * waits. LevelManager drives it: LevelUpReady brings the button, a tap on it runs LevelUp, which
 * calls UpdateLevel, and LeveledUp refreshes the number. The progress bar is polled every frame
 * instead. The animation id is shared by these steps, with 0 meaning that no shake is running.
 */
#include "presentation/hud/LevelUIController.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"
#include "game/GameBase.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ads/AdsService.h"
#include "presentation/animations/AnimationsController.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Hud {

using Animations::AnimationsController;
using Services::Localization::L10n;

void LevelUIController::Start() {
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    levelManager = Servarium::RequestIfRegistered<Models::LevelManager>();
    // The event below reports later changes only, so the current level is written once here.
    if (levelManager) ShowLevel(levelManager->Level());
    levelUpReady = Models::LevelManager::LevelUpReady.Subscribe([this] { OnLevelUpReady(); });
    leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t level) { ShowLevel(level); });
    // The text contains a translated word, so it has to be put together again in the new language.
    languageChanged = L10n::LanguageChanged.Subscribe([this] {
        if (levelManager) ShowLevel(levelManager->Level());
    });
    // Has to precede the check below: OnLevelUpReady returns early when the button is already
    // active, and the shake would not start.
    if (levelUpButton) levelUpButton->SetActive(false);
    // A game saved with a level-up waiting shows its button at once.
    if (levelManager && levelManager->IsLevelUpReady()) OnLevelUpReady();
}

void LevelUIController::OnDestroy() {
    // The shake works on the button's rectangle and must not run on after this component.
    if (levelUpButtonAnimationId) AnimationsController::CancelAnimation(levelUpButtonAnimationId);
}

void LevelUIController::ShowLevel(int level) {
    if (currLevelText)
        currLevelText->text = Helpers::Extensions::FormatText("{0} {1}", {L10n::t()["level"], std::to_string(level)});
}

void LevelUIController::Update(float /*deltaTime*/) {
    // Progress beyond the goal is clamped, so 1.3 shows a full bar.
    if (levelManager && levelProgressBar)
        levelProgressBar->fillAmount = static_cast<float>(std::clamp(levelManager->LevelProgress(), 0.0, 1.0));
}

void LevelUIController::OnLevelUpReady() {
    // A repeated event is ignored while the button shows. A second shake would overwrite the id of
    // the first, which could then no longer be cancelled.
    if (!levelUpButton || levelUpButton->ActiveSelf()) return;
    levelUpButton->SetActive(true);
    if (auto* rect = levelUpButton->GetComponent<Engine::RectTransform>())
        levelUpButtonAnimationId = AnimationsController::Shake(*rect, animationCurveLevelButton, 4);
    if (levelInfo) levelInfo->SetActive(false);
}

void LevelUIController::LevelUp() {
    if (!levelManager) return;
    // The button goes before UpdateLevel runs, so that a LevelUpReady raised from there finds it
    // inactive and can show it again.
    if (levelUpButton) levelUpButton->SetActive(false);
    if (levelInfo) levelInfo->SetActive(true);
    if (levelUpButtonAnimationId) AnimationsController::CancelAnimation(levelUpButtonAnimationId);
    levelUpButtonAnimationId = 0;
    // The cancelled shake may have stopped at a tilt, so the button is set upright for its next
    // appearance.
    if (auto* rect = levelUpButton ? levelUpButton->GetComponent<Engine::RectTransform>() : nullptr)
        rect->GetTransform().localRotation = Engine::Quaternion::Identity();
    levelManager->UpdateLevel();
    // Read after the update, so a step from 5 to 6 already counts.
    if (levelManager->Level() < 6) return;
    // With the default of 30, about 30 level-ups in 100 ask for a video, provided there is an ads
    // service.
    if (RandomRange(0, 100) < ChanceToShowVideoAd)
        if (auto* ads = Services::Ads::AdsService::Instance()) ads->ShowVideo(LevelUpVideoPlacement);
}

}  // namespace Tallgrass::Presentation::Hud
