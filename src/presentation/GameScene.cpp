#include "presentation/GameScene.h"

#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "presentation/SceneCatalog.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/audio/AudioRig.h"
#include "presentation/farm/FarmBuilder.h"
#include "presentation/farm/FarmPlan.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/boosters/BoosterPanel.h"
#include "presentation/panels/boosters/BoosterTimeAway.h"
#include "presentation/panels/bonus/BonusPanel.h"
#include "presentation/panels/plant/PlantPanel.h"

namespace Tallgrass::Presentation {
namespace {

// The side boosters' catch-up on return, which their panel will carry once it exists
// (the booster drawer catches up the main boosters).
class BoosterRules final : public Engine::Component {
    Panels::BoosterTimeAway boosterTimeAway{Panels::BoosterTimeAway::Timers::SideOnly};
};

}  // namespace

void BuildGameScene(Engine::Application& app, const SceneSettings& settings) {
    Engine::Scene& scene = app.GetScene();
    // The sound service first: everything that starts after it may ask for IAudio.
    Audio::BuildAudio(scene);
    Services::Ads::BuildAds(scene);
    scene.CreateObject("BoosterRules").AddComponent<BoosterRules>();
    const Farm::FarmPlan plan = Farm::FarmPlan::FromTables();
    Farm::FarmParts farm = Farm::BuildFarm(app, plan);
    Hud::HudParts hud = Hud::BuildHud(app, farm.arrows, farm.produceInfoContainer, settings.showSplash);
    Panels::BuildPlantPanel(hud.panels, app.Sprites());
    Panels::BuildBonusPanel(hud.panels, hud.ui.Object(), app.Sprites());
    Panels::BuildBoosterPanel(hud, app.Sprites());
}

}  // namespace Tallgrass::Presentation
