/*
 * Puts the provider's host, the video overlay and the ad service together on one scene object.
 */
#include "presentation/ads/AdsRig.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/ads/AdVideoOverlay.h"
#include "presentation/ads/AdsService.h"
#include "presentation/ads/LocalAdsHost.h"

namespace Tallgrass::Services::Ads {

using namespace Services::Ads;

Engine::SceneObject& BuildAds(Engine::Scene& scene) {
    Engine::SceneObject& ads = scene.CreateObject("Ads");
    // Added first, because the overlay's constructor takes a reference to this host's provider.
    auto& host = ads.AddComponent<LocalAdsHost>();
    ads.AddComponent<AdVideoOverlay>(host.Provider());
    ads.AddComponent<AdsService>();
    return ads;
}

}  // namespace Tallgrass::Services::Ads
