#pragma once

#include <map>
#include <vector>

#include "core/Event.h"
#include "presentation/hud/CostBasedNotificationController.h"

namespace Tallgrass::Models {
class Generator;
}

namespace Tallgrass::Presentation::Hud {

class PlantNotifierIndicatorController;

// The arrows over the empty pens whose animal the player can plant now (its level
// reached, its area open, its price there); an arrow goes for good once its animal is
// planted.
class GeneratorPlantNotifierController final : public CostBasedNotificationController {
public:
    // One per generator of the game data, in area order and in generator order within.
    std::vector<PlantNotifierIndicatorController*> arrowIndicators;

    // The plant panel opened or closed for `generator` (both times `visible` is true).
    void OnPlantPanelVisibleStateChanged(bool visible, Models::GeneratorBase& generatorBase);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNotifiersSetChanged(Models::GeneratorBase& generatorBase, bool added) override;

private:
    std::map<std::int32_t, PlantNotifierIndicatorController*> generator2ArrowIndicator;
    std::map<Models::Generator*, ScopedConnection> plantableConnections;
    std::vector<ScopedConnection> arrowRemoved;
    ScopedConnection reachedRequiredLevel;
    ScopedConnection planted;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Hud
