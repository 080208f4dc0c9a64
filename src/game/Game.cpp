/*
 * Assembles a fresh game or a blank one for restoring, and connects planted generators to updates,
 * currency and production events. Income changes are passed to the level manager, whose cached
 * rate depends on them.
 */
#include "game/Game.h"

#include <cmath>

#include "boosters/MainBooster.h"
#include "boosters/MainBoosterManager.h"
#include "core/Servarium.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/Generator.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models {

Game::~Game() {
    while (Servarium::HasRegistered<Game>(this)) Servarium::Unregister<Game>(this);
}

std::unique_ptr<Game> Game::CreateNew() {
    std::unique_ptr<Game> game(new Game());
    game->Initialize(true);
    game->MainBoosters = Boosters::MainBoosterManager::CreateMainBoosters();
    game->shop = std::make_unique<Shop::ShopManager>();
    game->SideBoosters.clear();
    // Registration comes before the environments and the level manager are created, so that code
    // run by them can already find the game.
    Servarium::Register<Game>(game.get());
    game->CreateEnvironments();
    game->levelManager = std::make_unique<Models::LevelManager>();
    return game;
}

std::unique_ptr<Game> Game::CreateForRestore() { return std::unique_ptr<Game>(new Game()); }

void Game::AfterLoad() {
    GameBase::AfterLoad();
    Servarium::Register<Game>(this);
}

void Game::OnIPSChanged(double /*ips*/) {
    // The level manager is created last, so income may change before it exists.
    if (levelManager) levelManager->UpdateLevelProgressPerUpdate();
}

void Game::CreateEnvironments() {
    environments = EnvironmentBuilder::BuildEnvironments();
    EnvironmentsCreated.Raise(environments);
}

void Game::PlantGenerator(GeneratorBase& generatorBase, bool isLoadedFromStorage) {
    // The reference cast throws std::bad_cast for any other kind of generator, before anything is
    // counted.
    auto& generator = dynamic_cast<Generator&>(generatorBase);
    generatorCount += 1;
    AddUpdatable(&generator);
    // A generator loaded from storage skips this block, so a restart neither charges its price nor
    // adds its income again.
    if (!isLoadedFromStorage) {
        generator.IsPlanted = true;
        SetMainCurrencyPerSecond(mainCurrencyPerSecond + generator.IncomePerSecondPerLevel());
        // The price is rounded down: a base cost of 12.9 takes 12.
        SetMainCurrency(mainCurrency - static_cast<double>(std::floor(generator.baseCost)));
    }
    generator.Produced.Subscribe([this](GeneratorBase& produced) { OnGeneratorProduced(produced); });
    GeneratorPlanted.Raise(generator, isLoadedFromStorage);
}

}  // namespace Tallgrass::Models
