/*
 * Builds a new game and plants generators in it, feeding their cost, income and production into
 * the game's totals. A new game is registered before its environments are built.
 */
#include "core/Game.h"

#include <cmath>

#include "core/Servarium.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/Generator.h"

namespace Tallgrass::Models {

// Repeats until no registration of this game is left, so the registry keeps no pointer to it.
Game::~Game() {
    while (Servarium::HasRegistered<Game>(this)) Servarium::Unregister<Game>(this);
}

std::unique_ptr<Game> Game::CreateNew() {
    std::unique_ptr<Game> game(new Game());
    game->Initialize(true);
    Servarium::Register<Game>(game.get());
    game->CreateEnvironments();
    game->levelManager = std::make_unique<Models::LevelManager>();
    return game;
}

void Game::OnIPSChanged(double /*ips*/) {
    // Null until the last step of CreateNew; income changes before that move no level progress.
    if (levelManager) levelManager->UpdateLevelProgressPerUpdate();
}

void Game::CreateEnvironments() {
    environments = EnvironmentBuilder::BuildEnvironments();
    EnvironmentsCreated.Raise(environments);
}

void Game::PlantGenerator(GeneratorBase& generatorBase, bool isLoadedFromStorage) {
    auto& generator = dynamic_cast<Generator&>(generatorBase);
    generatorCount += 1;
    AddUpdatable(&generator);
    // A restored generator is not paid for again: the saved hearts and income already include it.
    if (!isLoadedFromStorage) {
        generator.IsPlanted = true;
        SetMainCurrencyPerSecond(mainCurrencyPerSecond + generator.IncomePerSecondPerLevel());
        // Rounded down: a base cost of 10.7 takes 10 hearts.
        SetMainCurrency(mainCurrency - static_cast<double>(std::floor(generator.baseCost)));
    }
    generator.Produced.Subscribe([this](GeneratorBase& produced) { OnGeneratorProduced(produced); });
    GeneratorPlanted.Raise(generator, isLoadedFromStorage);
}

}  // namespace Tallgrass::Models
