/*
 * Passes banner and video requests to the registered ad provider, using routines that poll until
 * the placement is ready. Awake claims the shared instance, Start finds, listens to and
 * initialises the provider, and OnDestroy gives up the instance and the listening.
 */
#include "presentation/ads/AdsService.h"

#include "core/Log.h"
#include "core/Servarium.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/ads/IAdProvider.h"

namespace Tallgrass::Services::Ads {
namespace {
constexpr float RetryInterval = 0.5f;
}

IAdProvider* RegisteredAdProvider() {
    return Servarium::RequestIfRegistered<IAdProvider>();
}

void AdsService::Awake() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void AdsService::Start() {
    // Keeps a duplicate turned away by Awake from listening to the provider and initialising it
    // again.
    if (instance != this) return;
    provider = RegisteredAdProvider();
    if (!provider) return;
    provider->AddListener(this);
    provider->Initialize(gameId, testMode);
}

void AdsService::OnDestroy() {
    // A duplicate being destroyed must not clear the first service's instance.
    if (instance != this) return;
    instance = nullptr;
    if (provider) provider->RemoveListener(this);
}

void AdsService::ShowBanner(const std::string& placementId) { StartRoutine(BannerWait(placementId)); }

void AdsService::HideBanner(bool destroy) {
    if (provider) provider->HideBanner(destroy);
}

void AdsService::ShowVideo(const std::string& placementId) {
    if (showVideo) StartRoutine(VideoWait(placementId));
}

void AdsService::OnAdsDidError(const std::string& message) { Log::Error(message); }

bool AdsService::HasNetwork() {
    // Without a reachability service (a test scene) the network counts as present.
    return Servarium::GetServicesCount<INetworkReachability>() == 0 ||
           Servarium::Request<INetworkReachability>()->HasNetwork();
}

// The placement is taken by value because the routine outlives the caller's string. A null
// provider also counts as not ready, so a request may come before Start.
Engine::Routine AdsService::BannerWait(std::string placementId) {
    while (!provider || !provider->IsReady(placementId)) co_await Engine::WaitSeconds(RetryInterval);
    provider->SetBannerPosition(BannerPosition::TopCenter);
    provider->ShowBanner(placementId);
}

Engine::Routine AdsService::VideoWait(std::string placementId) {
    if (!HasNetwork()) {
        Log::Info("There is no network device.");
        co_return;
    }
    const float startTime = GetScene().Time();
    // Readiness is tested before the first wait, so a ready video shows at once. With a 5 second
    // threshold and half-second waits, it gives up after about ten tries.
    for (;;) {
        if (provider && provider->IsReady(placementId)) {
            provider->Show(placementId);
            co_return;
        }
        co_await Engine::WaitSeconds(RetryInterval);
        if (GetScene().Time() - startTime >= videoCancelThreshold) co_return;
    }
}

}  // namespace Tallgrass::Services::Ads
