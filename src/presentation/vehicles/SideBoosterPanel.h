#pragma once

namespace Tallgrass::Engine {
class SpriteLibrary;
}
namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterUIController;

// The side boosters' screens: the offer buttons down the right edge ("HUD/Offers/<Type>"),
// the countdowns of the running boosters under the hearts ("HUD/BoostUsage/<Type>"),
// and an offer's info panel ("Panels/SideBoosterPanel/sideBoosterInfoPanelContainer").
SideBoosterUIController& BuildSideBoosterUI(Hud::HudParts& hud, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Vehicles
