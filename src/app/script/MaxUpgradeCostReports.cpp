/*
 * Chains two subscriptions: planting a Models::Generator calls TrySetMaxUpgradeCost at once and
 * subscribes to that generator's upgrades, so the call is repeated after each of them.
 */
#include "app/script/MaxUpgradeCostReports.h"

#include "game/Game.h"
#include "economy/Generator.h"

namespace Tallgrass::App {

MaxUpgradeCostReports::MaxUpgradeCostReports() {
    planted = Models::Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& generatorBase, bool) {
        // Other kinds of GeneratorBase are passed over.
        auto* generator = dynamic_cast<Models::Generator*>(&generatorBase);
        if (!generator) return;
        generator->TrySetMaxUpgradeCost();
        upgraded.emplace_back(generator->Upgraded.Subscribe([generator](Models::GeneratorBase&) {
            generator->TrySetMaxUpgradeCost();
        }));
    });
}

}  // namespace Tallgrass::App
