#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Farm {

class EnvironmentController;

// A locked area lies in shade; the shade lifts once the area is open.
class LockedShade final : public Engine::Component {
public:
    EnvironmentController* field = nullptr;
    Engine::SceneObject* shade = nullptr;

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace Tallgrass::Presentation::Farm
