#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "services/ads/IAdProvider.h"
#include "services/ads/LocalAdProvider.h"

namespace Tallgrass::Services::Ads {

// Keeps our ad provider (and, when the run registered none, the system's network
// reachability) registered for as long as the scene's ads object lives.
class LocalAdsHost : public Engine::Component {
public:
    LocalAdsHost();
    ~LocalAdsHost() override;

    LocalAdProvider& Provider() { return provider; }

private:
    LocalAdProvider provider;
    std::unique_ptr<INetworkReachability> reachability;
};

}  // namespace Tallgrass::Services::Ads
