#pragma once

#include <string>

#include "core/IService.h"
#include "core/Servarium.h"

namespace Tallgrass::Services::Links {

// Opens an address outside the game (the store page, the community chat, a credit).
// The host registers it: the window the system's link opener, a script one that only
// records, so a headless run never starts a browser.
class ILinkOpener : public IService {
public:
    virtual void OpenURL(const std::string& url) = 0;
};

// Through the registered opener; nothing for an empty address or without an opener.
inline void OpenIfAvailable(const std::string& url) {
    if (url.empty()) return;
    if (auto* opener = Servarium::RequestIfRegistered<ILinkOpener>()) opener->OpenURL(url);
}

}  // namespace Tallgrass::Services::Links
