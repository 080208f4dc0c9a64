/*
 * Holds pointers to the plant panel's parts and has no behaviour of its own. They start null, and
 * PlantUIController checks each one before use, so a part left unset is simply skipped.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The parts of the plant panel its controller fills.
class PlantUIComponentsContainer final : public Engine::Component {
public:
    Engine::Text* txtName = nullptr;
    Engine::Text* txtCost = nullptr;
    Engine::Text* txtRequiredLevel = nullptr;
    Engine::SceneObject* bgReqLevel = nullptr;
    Engine::Button* btnPlant = nullptr;
    Engine::Image* imgGenerator = nullptr;
    // Takes the place of btnPlant and bgReqLevel while the animal's area is locked.
    Engine::SceneObject* unlockEnvInfoGO = nullptr;
    Engine::Text* unlockEnvText = nullptr;
};

}  // namespace Tallgrass::Presentation::Panels
