/*
 * Stands in for a browser by logging each address and then storing it, repeats included.
 */
#include "services/links/RecordingLinkOpener.h"

#include "core/Log.h"

namespace Tallgrass::Services::Links {

void RecordingLinkOpener::OpenURL(const std::string& url) {
    Log::Info("Opening link: " + url);
    opened.push_back(url);
}

}  // namespace Tallgrass::Services::Links
