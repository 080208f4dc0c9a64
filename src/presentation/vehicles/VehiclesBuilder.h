#pragma once

namespace Tallgrass::Engine {
class Application;
}
namespace Tallgrass::Presentation::Farm {
struct FarmParts;
}
namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Vehicles {

// The side-booster offers in the scene: the vehicles in the farm, the spawners that
// send them and the button-only offers ("SideBoosters"), and their screens on the HUD.
void BuildSideBoosters(Engine::Application& app, Farm::FarmParts& farm, Hud::HudParts& hud);

}  // namespace Tallgrass::Presentation::Vehicles
