#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Models {
class Environment;
}

namespace Tallgrass::Presentation::Farm {

// The view of one area of the farm; its pens (generator views) are its children in the
// environment's generator order.
class EnvironmentController final : public Engine::Component {
public:
    Models::Environment* environment = nullptr;
};

}  // namespace Tallgrass::Presentation::Farm
