#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Diagnostics {

// A development-only object in the scene: the game removes it as soon as it starts.
class LoggerController : public Tallgrass::Engine::Component {
protected:
    void Start() override;
};

}  // namespace Tallgrass::Presentation::Diagnostics
