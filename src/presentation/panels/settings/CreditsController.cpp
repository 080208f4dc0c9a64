/*
 * Hands a credit button's address to the link opener and keeps no state.
 */
#include "presentation/panels/settings/CreditsController.h"

#include "services/links/ILinkOpener.h"

namespace Tallgrass::Presentation::Panels {

void CreditsController::OpenURL(const std::string& url) {
    Services::Links::OpenIfAvailable(url);
}

}  // namespace Tallgrass::Presentation::Panels
