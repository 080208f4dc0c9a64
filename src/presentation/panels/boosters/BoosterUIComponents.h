#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// One booster's row of the drawer, as its controller fills it.
class BoosterUIComponents final : public Engine::Component {
public:
    Engine::Text* txtInfo = nullptr;
    Engine::Text* txtPrice = nullptr;
    Engine::Text* txtCoolDown = nullptr;
    Engine::Button* btnUpgrade = nullptr;
    Engine::SceneObject* maxedInfo = nullptr;
    Engine::SceneObject* coolDownGO = nullptr;
    Engine::Image* imgCoolDown = nullptr;
};

}  // namespace Tallgrass::Presentation::Panels
