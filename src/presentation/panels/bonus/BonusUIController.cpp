/*
 * Puts the offers of a BonusOffering on screen and returns the player's choice to it. Awake
 * creates the offering and listens to it, and Start connects the buttons and the payment event. An
 * offer fills the texts and opens the panel; both buttons end in ClosePanel, which pays and hides.
 */
#include "presentation/panels/bonus/BonusUIController.h"

#include <string>

#include "core/Extensions.h"
#include "core/Servarium.h"
#include "economy/bonus/Bonus.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/UIController.h"
#include "services/audio/IAudio.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Animations::AnimationsController;
using Services::Localization::L10n;

void BonusUIController::Awake() {
    // From the scene's start, so the bonus of the first GameReady is heard.
    offering = std::make_unique<BonusOffering>();
    offered = offering->Offering.Subscribe([this](const BonusOffering::Offer& offer) { Offer(offer); });
}

void BonusUIController::Start() {
    // The builder sets these pointers after adding the component, so they are read here and not in
    // Awake.
    container = BonusPanelContainer;
    collected = Models::Bonus::Bonus::Collected.Subscribe([this](double amount) { ShowCollectedAmount(amount); });
    if (collectMultipliedButton) collectMultipliedButton->onAdCompleted.AddListener([this] { CollectX3(); });
    if (collectButton) collectButton->onClick.AddListener([this] { ClosePanel(); });
}

// The connection to the offering's own event is dropped before the offering that holds the event
// is destroyed.
void BonusUIController::OnDestroy() {
    offered.Disconnect();
    collected.Disconnect();
    offering.reset();
}

void BonusUIController::Offer(const BonusOffering::Offer& offer) {
    // Clears a flag that CollectX3 may have left set when its video completed with the panel
    // already closed.
    tripled = false;
    if (bonusAmountText) bonusAmountText->text = Helpers::Extensions::FormatCurrency(offer.amount);
    const std::string type(BonusTypeName(offer.type));
    if (bonusInfoText) bonusInfoText->text = L10n::t()[type + "Info"];
    if (bonusTitleText) bonusTitleText->text = L10n::t()[offer.type == BonusType::LevelUp ? "levelUpTitle" : "whileAwayTitle"];
    OpenPanel();
}

void BonusUIController::OpenPanel() {
    ShowPanel(AnimationCancelType::DontCancel, false);
    // The button starts to fade in after 1 second and is fully shown at 1.5. InQuart keeps it
    // faint at first: halfway through the fade it has reached about 6 percent (0.5 to the fourth
    // power).
    if (collectButton)
        AnimationsController::FadeIn(collectButton->Object(), Tweening::Ease::InQuart, AnimationCancelType::DontCancel,
                                     &Object(), CollectFadeTime, CollectFadeDelay);
}

// The flag must be set first, because ClosePanel reads it to choose the amount.
void BonusUIController::CollectX3() {
    tripled = true;
    ClosePanel();
}

// Closing an open panel is what collects, so any caller pays the offer. The isOpen check stops a
// repeated close from hiding the panel twice.
void BonusUIController::ClosePanel() {
    if (!isOpen) return;
    offering->Collect(tripled);
    tripled = false;
    HidePanel();
}

void BonusUIController::ShowCollectedAmount(double amount) {
    if (amount == 0 || !bonusCollectedAmountText) return;
    bonusCollectedAmountText->text = "+" + Helpers::Extensions::FormatCurrency(amount);
    AnimationsController::AnimateCollectedBonusText(bonusCollectedAmountText->Object(), CollectedTextFrom, CollectedTextTo);
}

}  // namespace Tallgrass::Presentation::Panels
