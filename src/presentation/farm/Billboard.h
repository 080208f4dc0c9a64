#pragma once

#include <string>

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

class EnvironmentUIController;

// The sign of a locked area, standing in the world at the field's edge: a world-space
// canvas "Billboard" under `field`, hidden until the scene root sets it up.
EnvironmentUIController& BuildBillboard(Engine::SceneObject& field, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Farm
