#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Panels {

// The credits panel's buttons: each opens the home page of something the game is made with.
class CreditsController final : public Engine::Component {
public:
    // Through the host's link opener; an empty address opens nothing.
    void OpenURL(const std::string& url);
};

}  // namespace Tallgrass::Presentation::Panels
