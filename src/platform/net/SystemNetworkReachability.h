#pragma once

#include "services/ads/IAdProvider.h"

namespace Tallgrass::Engine {

// Network reachability as the system sees it: some interface other than loopback is
// up and has an address; in the browser, navigator.onLine. `offline` (the --offline
// option) says "no network" whatever the system has.
class SystemNetworkReachability final : public Services::Ads::INetworkReachability {
public:
    explicit SystemNetworkReachability(bool offline = false) : forcedOffline(offline) {}
    bool HasNetwork() const override;

private:
    bool forcedOffline;
};

}  // namespace Tallgrass::Engine
