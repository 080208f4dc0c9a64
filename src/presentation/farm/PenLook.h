#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Farm {

class GeneratorController;

// An empty pen shows a faint outline of the animal that will live there; the outline
// goes once the animal is planted.
class PenLook final : public Engine::Component {
public:
    GeneratorController* pen = nullptr;
    Engine::SceneObject* ghost = nullptr;

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace Tallgrass::Presentation::Farm
