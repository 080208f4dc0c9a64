#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/ads/IAdProvider.h"

namespace Tallgrass::Services::Ads {

// Our own ad provider, inside the game: it serves a stand-in video of a few seconds
// for any placement. Placements become ready `readyDelay` seconds after
// initialisation and again that long after each of their videos. A video counts down
// `videoLength` seconds; it can be skipped while it runs and closed once it is over.
// The frame loop drives it with Update; a presentation shows the running video.
class LocalAdProvider final : public IAdProvider {
public:
    // The name reported to analytics as the ad network.
    static constexpr const char* NetworkName = "Tallgrass Local Ads";

    float readyDelay = 1.0f;   // seconds
    float videoLength = 5.0f;  // seconds

    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(IAdListener* listener) override;
    void RemoveListener(IAdListener* listener) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;
    void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(bool destroy) override;

    // Advances the provider's time: placements become ready, a video counts down, a
    // video whose outcome was set in advance resolves.
    void Update(float deltaTime);

    // The running video, if any.
    struct Video {
        std::string placementId;
        float remaining = 0;  // seconds of countdown left; 0 when it is over
    };
    const std::optional<Video>& RunningVideo() const { return video; }
    // The viewer's controls: skip while it runs, close once it is over.
    void Skip();
    void Close();
    // The next video (or the running one) ends with `result` at the next update,
    // without waiting for its countdown.
    void SetNextOutcome(ShowResult result) { nextOutcome = result; }
    bool HasNextOutcome() const { return nextOutcome.has_value(); }
    // The video fails now, as a broken stream would.
    void Fail();

    bool IsInitialized() const { return initialized; }
    bool IsBannerShown() const { return bannerShown; }
    const std::string& BannerPlacement() const { return bannerPlacement; }

private:
    struct Placement {
        float readyIn = 0;  // seconds until it is ready again
        bool ready = false;
    };

    Placement& PlacementFor(const std::string& placementId);
    void Finish(ShowResult result);
    template <typename Call>
    void Notify(Call call);

    bool initialized = false;
    float sinceInitialize = 0;
    std::map<std::string, Placement> placements;  // those shown at least once
    mutable std::set<std::string> asked;           // told when the first delay ends
    std::vector<IAdListener*> listeners;
    std::optional<Video> video;
    std::optional<ShowResult> nextOutcome;
    BannerPosition bannerPosition = BannerPosition::TopCenter;
    bool bannerShown = false;
    std::string bannerPlacement;
};

}  // namespace Tallgrass::Services::Ads
