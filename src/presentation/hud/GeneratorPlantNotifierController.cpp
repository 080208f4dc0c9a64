/*
 * Shows an arrow for each animal that can be planted, by feeding plantable events into the base
 * class's set. Start pairs arrows with generators by position and subscribes to the model. Later
 * events reach the base handler, which calls back here to switch the matching arrow on or off.
 */
#include "presentation/hud/GeneratorPlantNotifierController.h"

#include "core/Servarium.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "presentation/hud/PlantNotifierIndicatorController.h"

namespace Tallgrass::Presentation::Hud {

void GeneratorPlantNotifierController::Awake() {
    // Registered under its own type only: the base's registration is the upgrade badge's.
    Servarium::Register<GeneratorPlantNotifierController>(this);
    registered = true;
}

// The base OnDestroy is not called, in step with Awake, which skips the base registration. The
// handlers capture this object, so their connections are dropped here.
void GeneratorPlantNotifierController::OnDestroy() {
    reachedRequiredLevel.Disconnect();
    planted.Disconnect();
    plantableConnections.clear();
    arrowRemoved.clear();
    if (registered) Servarium::Unregister<GeneratorPlantNotifierController>(this);
    registered = false;
}

void GeneratorPlantNotifierController::Start() {
    reachedRequiredLevel = Models::Generator::ReachedRequiredLevel.Subscribe([this](Models::Generator& generator) {
        // A generator is watched only once it reaches its required level. Keying by generator
        // means that a repeated event replaces the old connection and does not add a second.
        plantableConnections[&generator] = generator.PlantableStateChanged.Subscribe(
            [this](Models::Generator& changed, bool canPlant) { OnGeneratorCostStateChanged(changed, canPlant); });
    });
    planted = Models::Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& generatorBase, bool) {
        if (auto* generator = dynamic_cast<Models::Generator*>(&generatorBase)) plantableConnections.erase(generator);
    });
    std::size_t k = 0;
    if (auto* game = Servarium::RequestIfRegistered<Models::Game>())
        for (auto& environment : game->Environments())
            for (auto& generator : environment->generatorBases) {
                if (k >= arrowIndicators.size()) break;
                // The counter runs on across all environments and moves even past a null slot, so
                // later pairs stay aligned: if slot 2 is null, the third generator has no arrow
                // and the fourth still gets slot 3.
                PlantNotifierIndicatorController* arrow = arrowIndicators[k++];
                if (!arrow) continue;
                arrow->GeneratorIdentifier = generator->GetIdentifier();
                generator2ArrowIndicator[arrow->GeneratorIdentifier] = arrow;
                arrowRemoved.emplace_back(arrow->Removed.Subscribe([this](PlantNotifierIndicatorController& gone) {
                    // A removed arrow leaves the map, so later changes for its animal find nothing
                    // to switch.
                    generator2ArrowIndicator.erase(gone.GeneratorIdentifier);
                }));
            }
    CostBasedNotificationController::Start();
}

void GeneratorPlantNotifierController::OnNotifiersSetChanged(Models::GeneratorBase& generatorBase, bool added) {
    auto it = generator2ArrowIndicator.find(generatorBase.GetIdentifier());
    if (it == generator2ArrowIndicator.end() || !it->second) return;
    it->second->Object().SetActive(added);
}

void GeneratorPlantNotifierController::OnPlantPanelVisibleStateChanged(bool visible, Models::GeneratorBase& generatorBase) {
    if (!visible) return;
    // Opening the panel counts as having seen this animal only. The set is changed directly, so
    // the arrow and the overall state must be updated by hand; another waiting animal keeps the
    // state on.
    notifiers.erase(generatorBase.GetIdentifier());
    OnNotifiersSetChanged(generatorBase, false);
    SetNotified(!notifiers.empty());
}

}  // namespace Tallgrass::Presentation::Hud
