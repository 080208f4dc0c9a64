#pragma once

#include <vector>

#include "presentation/farm/FarmPlan.h"

namespace Tallgrass::Engine {
class Application;
class Camera;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

class GameController;

// What the rest of the scene wires to the farm.
struct FarmParts {
    GameController& root;
    Engine::Camera& camera;
    // One arrow object per pen, in area order and generator order within.
    std::vector<Engine::SceneObject*> arrows;
    Engine::SceneObject& produceInfoContainer;
};

// The farm in the world: the camera over the meadow, one field per area with its
// pens, scenery and billboard, the animal templates and the pooled effects, and the
// scene root that binds them to the game. Names follow the automation paths:
// "Farm/<Area>/<Animal>" for a pen, "Farm/<Area>/Billboard" for a billboard.
FarmParts BuildFarm(Engine::Application& app, const FarmPlan& plan);

}  // namespace Tallgrass::Presentation::Farm
