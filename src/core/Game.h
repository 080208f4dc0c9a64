#pragma once

#include <cstdint>
#include <memory>

#include "core/GameBase.h"
#include "core/HowToPlayState.h"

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

    std::int32_t CurrPlantEnvIndex = 0;
    Models::HowToPlayState HowToPlayState = Models::HowToPlayState::PlantState;

protected:
    Game() = default;

    std::int32_t generatorCount = 0;
};

}  // namespace Tallgrass::Models
