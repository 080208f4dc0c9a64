/*
 * Logs each address at Info level before passing it to the engine.
 */
#include "app/SystemLinkOpener.h"

#include "core/Log.h"
#include "platform/net/OpenURL.h"

namespace Tallgrass::App {

void SystemLinkOpener::OpenURL(const std::string& url) {
    Log::Info("Opening link: " + url);
    Engine::OpenURL(url);
}

}  // namespace Tallgrass::App
