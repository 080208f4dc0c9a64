#pragma once

#include <string>
#include <vector>

#include "services/links/ILinkOpener.h"

namespace Tallgrass::Services::Links {

// The link opener of a run without a window: it logs "Opening link: " + the address
// and keeps the list, in the order asked.
class RecordingLinkOpener final : public ILinkOpener {
public:
    void OpenURL(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace Tallgrass::Services::Links
