/*
 * Answers whether the system offers a network, from the browser's flag in a web build and from the
 * interface list elsewhere; forced offline wins in both. Only local state is read and nothing is
 * sent, so true does not prove that a server can be reached.
 */
#include "platform/net/SystemNetworkReachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace Tallgrass::Engine {

#ifdef __EMSCRIPTEN__

bool SystemNetworkReachability::HasNetwork() const {
    if (forcedOffline) return false;
    // The page sees no interfaces, only what the browser says (node has no navigator).
    return EM_ASM_INT({ return typeof navigator === 'undefined' || navigator.onLine ? 1 : 0; }) != 0;
}

#else

bool SystemNetworkReachability::HasNetwork() const {
    if (forcedOffline) return false;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        const int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    // The loop walks with its own pointer, so the head of the list is still here to be freed.
    freeifaddrs(interfaces);
    return found;
}

#endif

}  // namespace Tallgrass::Engine
