// The side-booster offers in the "state" line: each vehicle with its trip's state
// (move, wait or inactive) and its distance along its route, and the types whose offer
// buttons show.
#include <cmath>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "presentation/vehicles/SideBoosterAgent.h"
#include "presentation/vehicles/SideBoosterSpawnerManager.h"
#include "presentation/vehicles/SideBoosterUIController.h"

namespace Tallgrass::App {
namespace {

using Presentation::Vehicles::SideBoosterAgent;
using Presentation::Vehicles::SideBoosterAgentBase;

// The inactive test comes first, so an agent that is waiting while its object is off still reads
// "inactive". An agent that is not a SideBoosterAgent has no waiting state to ask for and reads
// "move" while its object is active.
const char* TripState(const SideBoosterAgentBase& agent) {
    if (!agent.Object().ActiveInHierarchy()) return "inactive";
    const auto* vehicle = dynamic_cast<const SideBoosterAgent*>(&agent);
    return vehicle && vehicle->IsWaiting() ? "wait" : "move";
}

// Gives JSON null when no spawner manager is registered, and an empty array when there is one
// without agents, so a reader can tell the two apart.
nlohmann::ordered_json Vehicles() {
    const auto* spawner = Servarium::RequestIfRegistered<Presentation::Vehicles::SideBoosterSpawnerManager>();
    if (!spawner) return nullptr;
    nlohmann::ordered_json vehicles = nlohmann::ordered_json::array();
    for (const SideBoosterAgentBase* agent : spawner->sideBoosterAgents) {
        const auto* vehicle = dynamic_cast<const SideBoosterAgent*>(agent);
        // Rounded to hundredths to keep the line short: 12.3456 becomes 1234.56, then 1235, then
        // 12.35. An agent of another type has no such distance and reports 0.
        const double distance = vehicle ? std::round(static_cast<double>(vehicle->DistanceTravelled) * 100) / 100 : 0;
        vehicles.push_back({{"type", agent->SideBoosterType}, {"state", TripState(*agent)}, {"distance", distance}});
    }
    return vehicles;
}

// Follows the same null or empty array rule as Vehicles(), with the controller in place of the
// spawner.
nlohmann::ordered_json Offers() {
    const auto* ui = Servarium::RequestIfRegistered<Presentation::Vehicles::SideBoosterUIController>();
    if (!ui) return nullptr;
    nlohmann::ordered_json offers = nlohmann::ordered_json::array();
    for (const auto& [type, button] : ui->Buttons()) offers.push_back(type);
    return offers;
}

void WriteVehicleState(ScriptContext&, nlohmann::ordered_json& state) {
    state["vehicles"] = Vehicles();
    state["offers"] = Offers();
}

}  // namespace

void RegisterVehicleCommands(CommandTable& table) { table.AddStateWriter(WriteVehicleState); }

}  // namespace Tallgrass::App
