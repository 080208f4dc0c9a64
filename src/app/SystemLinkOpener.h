#pragma once

#include "services/links/ILinkOpener.h"

namespace Tallgrass::App {

// The window's link opener: the system's browser opens the address.
class SystemLinkOpener final : public Services::Links::ILinkOpener {
public:
    void OpenURL(const std::string& url) override;
};

}  // namespace Tallgrass::App
