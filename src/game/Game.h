#pragma once

#include <cstdint>
#include <memory>

#include "game/GameBase.h"
#include "game/HowToPlayState.h"
#include "economy/Environment.h"
#include "economy/LevelManager.h"

namespace Tallgrass::Models {

// The farm's game model: GameBase plus the environments, the player level, the
// tutorial step and planting.
class Game : public GameBase {
public:
    ~Game() override;

    // A fresh game: 30 hearts, 50 gems, level 1, the tables' environments.
    static std::unique_ptr<Game> CreateNew();
    // The restoring construction: field defaults only; the save reader fills the saved
    // members and then calls AfterLoad().
    static std::unique_ptr<Game> CreateForRestore();
    // The restore path's last step: registration and the loaded save time.
    void AfterLoad();

    std::int32_t GeneratorCount() const { return generatorCount; }

    void OnIPSChanged(double ips) override;

    // A generator was planted, or replanted at start-up (true).
    static inline StaticEvent<GeneratorBase&, bool> GeneratorPlanted;
    // A fresh game's environments exist; the scene binds its views to them.
    static inline StaticEvent<EnvironmentList&> EnvironmentsCreated;

    EnvironmentList& Environments() { return environments; }
    const EnvironmentList& Environments() const { return environments; }
    Models::Environment& CurrPlantEnvironment() { return *environments.at(static_cast<std::size_t>(CurrPlantEnvIndex)); }
    Models::LevelManager& LevelManager() { return *levelManager; }

    // Starts a generator's production. A new planting (false) also charges its price
    // and adds its income per second; the caller has checked that it is plantable.
    void PlantGenerator(GeneratorBase& generatorBase, bool isLoadedFromStorage);

    // Saved state: owned by the game, reachable by the save file.
    EnvironmentList environments;
    std::unique_ptr<Models::LevelManager> levelManager;

    std::int32_t CurrPlantEnvIndex = 0;
    Models::HowToPlayState HowToPlayState = Models::HowToPlayState::PlantState;

protected:
    Game() = default;

    void CreateEnvironments();

    std::int32_t generatorCount = 0;
};

}  // namespace Tallgrass::Models
