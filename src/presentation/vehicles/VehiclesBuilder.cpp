/*
 * Puts the side-booster feature together: the offer screens on the HUD first, then one scene
 * object carrying two spawners, one given the vehicles' agents and the other plain type names.
 */
#include "presentation/vehicles/VehiclesBuilder.h"

#include "platform/app/Application.h"
#include "platform/scene/Scene.h"
#include "presentation/farm/FarmBuilder.h"
#include "presentation/farm/GameController.h"
#include "presentation/vehicles/FarmVehicles.h"
#include "presentation/vehicles/NonAgentSideBoosterSpawner.h"
#include "presentation/vehicles/SideBoosterPanel.h"
#include "presentation/vehicles/SideBoosterSpawnerManager.h"

namespace Tallgrass::Presentation::Vehicles {

void BuildSideBoosters(Engine::Application& app, Farm::FarmParts& farm, Hud::HudParts& hud) {
    BuildSideBoosterUI(hud, app.Sprites());
    Engine::SceneObject& spawners = app.GetScene().CreateObject("SideBoosters");
    spawners.AddComponent<SideBoosterSpawnerManager>().sideBoosterAgents = BuildFarmVehicles(farm.root.Object(), app.Sprites());
    // No route in VehicleRoutes carries this type, so it is passed by name instead of through an
    // agent.
    spawners.AddComponent<Controllers::NonAgentSideBoosterSpawner>().sideBoosterTypes = {"Multiplier-2"};
}

}  // namespace Tallgrass::Presentation::Vehicles
