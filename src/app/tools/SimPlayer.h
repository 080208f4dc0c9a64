#pragma once

#include "app/tools/Simulator.h"
#include "economy/Generator.h"
#include "game/Game.h"

namespace Tallgrass::Models::Boosters {
class MainBooster;
}
namespace Tallgrass::Presentation::Panels {
class BonusOffering;
}

namespace Tallgrass::App {

template <typename F>
void ForEachGenerator(Models::Game& game, F&& visit) {
    for (auto& environment : game.Environments())
        for (auto& generator : environment->Generators())
            visit(*environment, static_cast<Models::Generator&>(*generator));
}

// The simulated player's hands: what a player who always buys the best thing on offer
// would do, once a second, and the taps in between.
class SimPlayer {
public:
    SimPlayer(Models::Game& game, const SimSettings& settings, Presentation::Panels::BonusOffering& offers);

    // The bonus on offer, a ready level-up, the boosters, then one purchase. True when
    // something could be bought as the player looked, before buying it.
    bool EverySecond();
    // Taps at `tapsPerSecond`, on the animal that pays most per tap.
    void EveryFrame(double tapsPerSecond);

private:
    void PlantFirstAnimal();
    void CollectOffer();
    void BuyBestAction();
    void UseReadyBoosters();
    Models::Boosters::MainBooster* BestBoosterUpgrade(double valueToBeat);
    bool ShouldSave();
    bool CanBuySomething();

    Models::Game& game;
    const SimSettings& settings;
    Presentation::Panels::BonusOffering& offers;
    double pendingTaps = 0;
    bool plantedFirst = false;
};

}  // namespace Tallgrass::App
