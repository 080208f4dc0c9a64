#include "presentation/GameScene.h"

#include "game/ShippedData.h"
#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "presentation/SceneCatalog.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/audio/AudioRig.h"
#include "presentation/farm/FarmBuilder.h"
#include "presentation/farm/FarmPlan.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/hud/KeyboardFocus.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/boosters/BoosterPanel.h"
#include "presentation/panels/bonus/BonusPanel.h"
#include "presentation/panels/plant/PlantPanel.h"
#include "presentation/panels/settings/SettingsPanel.h"
#include "presentation/panels/upgrade/UpgradePanel.h"
#include "presentation/panels/shop/ShopPanel.h"
#include "presentation/tutorial/TutorialBuilder.h"
#include "presentation/vehicles/VehiclesBuilder.h"

namespace Tallgrass::Presentation {
void BuildGameScene(Engine::Application& app, const SceneSettings& settings) {
    // The shipped data is checked before the scene reads any of it (the sound table, the
    // tables the farm is laid out from): a broken file stops start-up with every fault,
    // as the game's loading would, not with the first reader's.
    Models::VerifyShippedData();
    Engine::Scene& scene = app.GetScene();
    // The sound service first: everything that starts after it may ask for IAudio.
    Engine::SceneObject& audio = Audio::BuildAudio(scene);
    Services::Ads::BuildAds(scene);
    const Farm::FarmPlan plan = Farm::FarmPlan::FromTables();
    Farm::FarmParts farm = Farm::BuildFarm(app, plan);
    Hud::HudParts hud = Hud::BuildHud(app, farm.arrows, farm.produceInfoContainer, settings.showSplash);
    Panels::BuildPlantPanel(hud.panels, app.Sprites());
    Panels::BuildBonusPanel(hud.panels, hud.ui.Object(), app.Sprites());
    Panels::BoosterUIController& boosters = Panels::BuildBoosterPanel(hud, app.Sprites());
    Panels::BuildSettingsPanel(hud, audio, app.Sprites());
    Panels::UpgradeUIController& upgrades = Panels::BuildUpgradePanel(hud, plan, app.Sprites());
    Panels::BuildShopPanel(hud, app.Sprites());
    Vehicles::BuildSideBoosters(app, farm, hud);
    Tutorial::BuildTutorial(scene, plan, hud, boosters, upgrades, app.Sprites());
    Hud::AddKeyboardFocus(app);
}

}  // namespace Tallgrass::Presentation
