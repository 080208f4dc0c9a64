/*
 * Ties registry entries to this object's lifetime: the constructor adds them and the destructor
 * removes the same pointers before the members behind them go.
 */
#include "presentation/ads/LocalAdsHost.h"

#include "core/Servarium.h"
#include "platform/net/SystemNetworkReachability.h"

namespace Tallgrass::Services::Ads {

LocalAdsHost::LocalAdsHost() {
    Servarium::Register<IAdProvider>(&provider);
    if (Servarium::GetServicesCount<INetworkReachability>() == 0) {
        reachability = std::make_unique<Engine::SystemNetworkReachability>();
        Servarium::Register<INetworkReachability>(reachability.get());
    }
}

LocalAdsHost::~LocalAdsHost() {
    Servarium::Unregister<IAdProvider>(&provider);
    // Null when another reachability was already registered; that one stays.
    if (reachability) Servarium::Unregister<INetworkReachability>(reachability.get());
}

}  // namespace Tallgrass::Services::Ads
