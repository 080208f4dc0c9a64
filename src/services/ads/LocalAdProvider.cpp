/*
 * Simulates a video ad service driven by frame time. Initialize starts the first delay, Update
 * announces placements as they become ready and counts the video down, and Show starts a video
 * that Skip, Close, Fail or a preset outcome ends through Finish. One video runs at a time.
 * Placements never shown share the delay since initialisation, while a shown one gets its own
 * entry and timer.
 */
#include "services/ads/LocalAdProvider.h"

#include <algorithm>

namespace Tallgrass::Services::Ads {

void LocalAdProvider::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    // Our provider needs no account: the identifier and test mode only matter to a
    // provider that serves real advertisers.
    if (initialized) return;
    initialized = true;
    sinceInitialize = 0;
    // Without a delay Update never sees the moment of becoming ready, so the placements asked
    // about so far are announced here. Looping over a copy lets a listener call IsReady, which
    // inserts into the set.
    if (readyDelay <= 0)
        for (const std::string& placementId : std::set<std::string>(asked))
            Notify([&](IAdListener& l) { l.OnAdsReady(placementId); });
}

void LocalAdProvider::AddListener(IAdListener* listener) {
    // A listener added twice is still called once per event.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void LocalAdProvider::RemoveListener(IAdListener* listener) { std::erase(listeners, listener); }

bool LocalAdProvider::IsReady(const std::string& placementId) const {
    // A question asked before Initialize is remembered too, so its placement is announced when the
    // first delay ends.
    asked.insert(placementId);
    if (!initialized) return false;
    if (auto it = placements.find(placementId); it != placements.end()) return it->second.ready;
    return sinceInitialize >= readyDelay;
}

void LocalAdProvider::Show(const std::string& placementId) {
    if (!initialized) return Notify([&](IAdListener& l) { l.OnAdsDidError("Ads are not initialized yet"); });
    if (video) return Notify([&](IAdListener& l) { l.OnAdsDidError("A video is already showing"); });
    if (!IsReady(placementId))
        return Notify([&](IAdListener& l) { l.OnAdsDidError("Placement " + placementId + " is not ready"); });
    // Update skips this entry while its video runs; Finish then gives it a fresh delay.
    PlacementFor(placementId) = Placement{0, false};
    video = Video{placementId, videoLength};
    Notify([&](IAdListener& l) { l.OnAdsDidStart(placementId); });
}

void LocalAdProvider::ShowBanner(const std::string& placementId) {
    bannerShown = true;
    bannerPlacement = placementId;
}

void LocalAdProvider::HideBanner(bool destroy) {
    bannerShown = false;
    if (destroy) bannerPlacement.clear();
}

void LocalAdProvider::Update(float deltaTime) {
    if (!initialized) return;
    const bool wasReady = sinceInitialize >= readyDelay;
    sinceInitialize += deltaTime;
    // True only on the update that crosses the delay: with 1 second, going from 0.9 to 1.1
    // announces, going from 1.1 to 1.3 does not.
    if (!wasReady && sinceInitialize >= readyDelay) {
        for (const std::string& placementId : std::set<std::string>(asked))
            if (!placements.contains(placementId)) Notify([&](IAdListener& l) { l.OnAdsReady(placementId); });
    }
    for (auto& [placementId, placement] : placements) {
        if (placement.ready || (video && video->placementId == placementId)) continue;
        placement.readyIn -= deltaTime;
        if (placement.readyIn <= 0) {
            placement.ready = true;
            const std::string id = placementId;
            Notify([&](IAdListener& l) { l.OnAdsReady(id); });
        }
    }
    if (!video) return;
    // A preset outcome wins over the countdown, so even a video with 5 seconds left ends on this
    // update.
    if (nextOutcome) return Finish(*nextOutcome);
    video->remaining = std::max(0.0f, video->remaining - deltaTime);
}

void LocalAdProvider::Skip() {
    // While a video exists, either Skip or Close has an effect: Skip above 0, Close at 0.
    if (video && video->remaining > 0) Finish(ShowResult::Skipped);
}

void LocalAdProvider::Close() {
    if (video && video->remaining <= 0) Finish(ShowResult::Finished);
}

void LocalAdProvider::Fail() {
    if (video) Finish(ShowResult::Failed);
}

LocalAdProvider::Placement& LocalAdProvider::PlacementFor(const std::string& placementId) {
    return placements[placementId];
}

void LocalAdProvider::Finish(ShowResult result) {
    // The id is copied before reset destroys the video holding it. State is settled before
    // listeners are told, so one of them may show another ready placement from its callback.
    const std::string placementId = video->placementId;
    video.reset();
    nextOutcome.reset();
    PlacementFor(placementId) = Placement{readyDelay, false};
    Notify([&](IAdListener& l) { l.OnAdsDidFinish(placementId, result); });
}

template <typename Call>
void LocalAdProvider::Notify(Call call) {
    // A listener may leave (or another join) during the call: walk a copy, skipping
    // those that left.
    const std::vector<IAdListener*> snapshot = listeners;
    for (IAdListener* listener : snapshot)
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) call(*listener);
}

}  // namespace Tallgrass::Services::Ads
