#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/ads/IAdListener.h"

namespace Tallgrass::Services::Ads {

class IAdProvider;

// The one ad service of a run: it initialises the registered ad provider and shows a
// banner, or a plain video, once the provider has one ready. A second one removes
// its object when it is created, leaving the first in place.
class AdsService : public Engine::Component, public IAdListener {
public:
    static AdsService* Instance() { return instance; }

    std::string gameId = "tallgrass";
    bool testMode = true;
    bool showVideo = true;
    float videoCancelThreshold = 5.0f;  // seconds to wait for a video to become ready

    // Waits, with no limit, for the placement and then shows its banner at top centre.
    void ShowBanner(const std::string& placementId);
    void HideBanner(bool destroy);
    // Shows the placement's video if it becomes ready within the threshold; nothing
    // when `showVideo` is off.
    void ShowVideo(const std::string& placementId);

    void OnAdsReady(const std::string&) override {}
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string&) override {}
    void OnAdsDidFinish(const std::string&, ShowResult) override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine BannerWait(std::string placementId);
    Engine::Routine VideoWait(std::string placementId);
    static bool HasNetwork();

    static inline AdsService* instance = nullptr;
    IAdProvider* provider = nullptr;
};

// The registered ad provider, or nullptr when the run has none.
IAdProvider* RegisteredAdProvider();

}  // namespace Tallgrass::Services::Ads
