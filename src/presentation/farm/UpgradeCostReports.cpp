/*
 * Offers the cost of every Generator that the planted event reports, once right away and again on
 * each of its upgrades.
 */
#include "presentation/farm/UpgradeCostReports.h"

#include "economy/Generator.h"
#include "game/Game.h"

namespace Tallgrass::Presentation::Farm {

UpgradeCostReports::UpgradeCostReports() {
    planted = Models::Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& generatorBase, bool) {
        // The event passes the base type, so other kinds are skipped.
        auto* generator = dynamic_cast<Models::Generator*>(&generatorBase);
        if (!generator) return;
        generator->TrySetMaxUpgradeCost();
        upgraded.emplace_back(
            generator->Upgraded.Subscribe([generator](Models::GeneratorBase&) { generator->TrySetMaxUpgradeCost(); }));
    });
}

}  // namespace Tallgrass::Presentation::Farm
