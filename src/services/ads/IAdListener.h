#pragma once

#include <string>

namespace Tallgrass::Services::Ads {

// How a video ended.
enum class ShowResult { Failed, Skipped, Finished };

// The callbacks an ad provider sends to everyone registered with it, on the main thread.
class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnAdsReady(const std::string& placementId) = 0;
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placementId) = 0;
    virtual void OnAdsDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

}  // namespace Tallgrass::Services::Ads
