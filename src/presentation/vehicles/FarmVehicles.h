#pragma once

#include <vector>

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterAgentBase;

// The vehicles in the farm ("Farm/Vehicles/<Type>"), hidden until their first visit,
// each with its route drawn on the ground ("<Type>Road") and its waiting spot marked
// ("<Type>Spot", the trigger volume where it stops).
std::vector<SideBoosterAgentBase*> BuildFarmVehicles(Engine::SceneObject& farm, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Vehicles
