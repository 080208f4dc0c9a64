#pragma once

#include <string>

#include "core/IService.h"
#include "services/ads/IAdListener.h"

namespace Tallgrass::Services::Ads {

enum class BannerPosition { TopCenter };

// A rewarded-video ad provider with banners, found in the registry.
class IAdProvider : public IService {
public:
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(IAdListener* listener) = 0;
    virtual void RemoveListener(IAdListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(bool destroy) = 0;
};

// Whether the device has any network connection now.
class INetworkReachability : public IService {
public:
    virtual bool HasNetwork() const = 0;
};

}  // namespace Tallgrass::Services::Ads
