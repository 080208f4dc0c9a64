/*
 * Fills the info panel with one booster's texts and art and binds the video button to that offer's
 * callbacks. Parts that are not set are skipped.
 */
#include "presentation/vehicles/SideBoosterInfoPanelContainer.h"

#include "boosters/SideBoosterBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Vehicles {

void SideBoosterInfoPanelContainer::SetupUI(Models::Boosters::SideBoosterBase& booster, Engine::SpritePtr art,
                                            Engine::SpritePtr adsArt, std::function<void()> completed,
                                            std::function<void()> failed) {
    booster.GetReady();
    if (txtTitle) txtTitle->text = Services::Localization::L10n::t()[booster.Type()];
    if (txtName) txtName->text = booster.Name();
    if (txtDescription) txtDescription->text = booster.Description();
    if (txtInfo) txtInfo->text = booster.GetInfo();
    if (imgBoosterArt) imgBoosterArt->sprite = std::move(art);
    if (imgAdsBtnArt) imgAdsBtnArt->sprite = std::move(adsArt);
    if (!btnAds) return;
    // The same panel serves one offer after another. Without clearing both events, the callbacks
    // of offers shown earlier would run as well, and a finished video would pay out their boosters
    // too.
    btnAds->onAdCompleted.RemoveAllListeners();
    btnAds->onAdFailed.RemoveAllListeners();
    btnAds->onAdCompleted.AddListener(std::move(completed));
    btnAds->onAdFailed.AddListener(std::move(failed));
}

}  // namespace Tallgrass::Presentation::Vehicles
