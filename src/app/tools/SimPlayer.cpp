#include "app/tools/SimPlayer.h"

#include <limits>

#include "boosters/MainBoosterManager.h"
#include "core/Random.h"
#include "economy/PlayerActions.h"
#include "presentation/panels/bonus/BonusOffering.h"

namespace Tallgrass::App {
namespace {

using Models::Environment;
using Models::Generator;
using Models::Boosters::MainBooster;
using Models::Boosters::MainBoosterManager;
using Models::Boosters::MainBoosterType;

// The greedy player saves instead of upgrading when an animal or area it may buy
// would be affordable within this many seconds of income.
constexpr double SavingHorizon = 60;
// A casual player watches the video that triples the while-away bonus one time in this
// many.
constexpr int WhileAwayVideoOdds = 3;

}  // namespace

SimPlayer::SimPlayer(Models::Game& g, const SimSettings& s, Presentation::Panels::BonusOffering& o)
    : game(g), settings(s), offers(o) {}

bool SimPlayer::EverySecond() {
    if (settings.policy == SimPolicy::Idle) {
        PlantFirstAnimal();
        return false;
    }
    // The while-away bonus shown on a return first: a level-up would replace its offer.
    CollectOffer();
    if (game.LevelManager().IsLevelUpReady()) game.LevelManager().UpdateLevel();
    CollectOffer();
    UseReadyBoosters();
    const bool couldBuy = CanBuySomething();
    BuyBestAction();
    return couldBuy;
}

void SimPlayer::EveryFrame(double tapsPerSecond) {
    if (tapsPerSecond <= 0) return;
    pendingTaps += tapsPerSecond / SimFramesPerSecond;
    for (; pendingTaps >= 1; pendingTaps -= 1) {
        Generator* best = nullptr;
        ForEachGenerator(game, [&](Environment&, Generator& generator) {
            if (generator.IsPlanted &&
                (!best || generator.IncomePerProductionGlobal() > best->IncomePerProductionGlobal()))
                best = &generator;
        });
        if (best) best->Click();
    }
}

void SimPlayer::PlantFirstAnimal() {
    if (plantedFirst) return;
    auto& first = static_cast<Generator&>(*game.Environments().front()->Generators().front());
    if (!Models::IsPlantable(game, first)) return;
    game.PlantGenerator(first, false);
    plantedFirst = true;
}

void SimPlayer::CollectOffer() {
    const auto& offer = offers.Offered();
    if (!offer) return;
    // The greedy bot watches no videos.
    const bool tripled = settings.policy == SimPolicy::Casual && offer->type == BonusType::WhileAway &&
                         RandomRange(0, WhileAwayVideoOdds) == 0;
    offers.Collect(tripled);
}

void SimPlayer::BuyBestAction() {
    for (auto& environment : game.Environments()) {
        if (Models::IsUnlockable(game, *environment)) {
            environment->Unlock();
            return;
        }
    }
    Generator* cheapest = nullptr;
    ForEachGenerator(game, [&](Environment&, Generator& generator) {
        if (Models::IsPlantable(game, generator) && (!cheapest || generator.UpgradeCost() < cheapest->UpgradeCost()))
            cheapest = &generator;
    });
    if (cheapest) {
        game.PlantGenerator(*cheapest, false);
        return;
    }
    if (ShouldSave()) return;
    Generator* best = nullptr;
    double bestValue = 0;
    ForEachGenerator(game, [&](Environment&, Generator& generator) {
        if (!Models::IsUpgradable(generator, 1)) return;
        const double value = generator.IncomePerSecondPerLevel() / generator.UpgradeCost();
        if (!best || value > bestValue) {
            best = &generator;
            bestValue = value;
        }
    });
    // A booster upgrade wins when it adds more income per heart than any animal's.
    if (MainBooster* booster = BestBoosterUpgrade(best ? bestValue : 0))
        booster->Upgrade();
    else if (best)
        best->Upgrade(1);
}

void SimPlayer::UseReadyBoosters() {
    for (MainBoosterType type : {MainBoosterType::Food, MainBoosterType::Petting}) {
        auto& booster = MainBoosterManager::GetMainBoosterOfType(type);
        if (booster.State() == Models::Boosters::BoosterState::Ready) booster.Use();
    }
}

// Each upgrade adds a second of use per cycle: Food triples the income for it (two
// extra incomes every 300 s), Petting makes production ten times faster (nine extra
// every 140 s). The Vaccine pays only while away, a few hearts a second for each level,
// too little to count against the animals.
MainBooster* SimPlayer::BestBoosterUpgrade(double valueToBeat) {
    struct Gain {
        MainBoosterType type;
        double extraIncomes;
    };
    const double income = game.MainCurrencyPerSecond();
    MainBooster* best = nullptr;
    for (const Gain& gain : {Gain{MainBoosterType::Food, 2.0}, Gain{MainBoosterType::Petting, 9.0}}) {
        auto& booster = MainBoosterManager::GetMainBoosterOfType(gain.type);
        if (booster.Level() >= booster.MaxLevel() || !game.CanAfford(booster.UpgradeCost())) continue;
        const double value = gain.extraIncomes * income / booster.Cooldown() / booster.UpgradeCost();
        if (value > valueToBeat) {
            best = &booster;
            valueToBeat = value;
        }
    }
    return best;
}

// Something the level allows but the hearts do not yet, and soon will.
bool SimPlayer::ShouldSave() {
    double goal = std::numeric_limits<double>::infinity();
    const int level = game.LevelManager().Level();
    for (auto& environment : game.Environments())
        if (!environment->IsUnlocked() && level >= environment->RequiredLevels())
            goal = std::min(goal, static_cast<double>(environment->Cost()));
    ForEachGenerator(game, [&](Environment& environment, Generator& generator) {
        if (!generator.IsPlanted && environment.IsUnlocked() && level >= generator.RequiredLevel())
            goal = std::min(goal, generator.UpgradeCost());
    });
    const double income = game.GlobalMainCurrencyPerSecond();
    return goal - game.MainCurrency() <= income * SavingHorizon;
}

// Anything a panel would let the player buy now: an area, an animal, an upgrade of an
// animal or of a booster.
bool SimPlayer::CanBuySomething() {
    for (auto& environment : game.Environments())
        if (Models::IsUnlockable(game, *environment)) return true;
    bool found = false;
    ForEachGenerator(game, [&](Environment&, Generator& generator) {
        found = found || Models::IsPlantable(game, generator) || Models::IsUpgradable(generator, 1);
    });
    if (found) return true;
    for (const auto& booster : game.MainBoosters)
        if (booster->Level() < booster->MaxLevel() && game.CanAfford(booster->UpgradeCost())) return true;
    return false;
}

}  // namespace Tallgrass::App
