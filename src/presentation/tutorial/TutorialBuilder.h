#pragma once

namespace Tallgrass::Engine {
class Scene;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {
struct FarmPlan;
}

namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Panels {
class BoosterUIController;
class UpgradeUIController;
}  // namespace Tallgrass::Presentation::Panels

namespace Tallgrass::Presentation::Tutorial {

class HowToPlayManager;

// The tutorial: its manager ("HowToPlay"), the tap hand and its text over the first
// pen of `plan` ("Farm/<Area>/HowToPlayHints/imageTapHand", ".../textTap"), the upgrade
// hand over the HUD's upgrade button (".../btnUpgradePanel/imageUpgradeHand") and the
// booster explanation on the panels' canvas ("Panels/howToPlayBoosterPanel"). Every
// hint starts hidden and lets touches through.
HowToPlayManager& BuildTutorial(Engine::Scene& scene, const Farm::FarmPlan& plan, const Hud::HudParts& hud,
                                Panels::BoosterUIController& boosters, Panels::UpgradeUIController& upgrades,
                                const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Tutorial
