#pragma once

#include <cstdint>

#include "core/CurrencyInterfaces.h"
#include "core/Event.h"
#include "core/IService.h"

namespace Tallgrass::Models {

class GameBase;
class GeneratorBase;

// The player level. Progress fills once per `LevelProgressUpdateTime` at a rate that
// grows with the logarithm of the income per second and shrinks with the level, and a
// little with every tap; at 1 a level-up waits for the player.
class LevelManager : public IService, public IUpdatable {
public:
    struct RestoreTag {};

    static inline StaticEvent<> LevelUpReady;
    static inline StaticEvent<std::int32_t> LeveledUp;

    // A fresh game's level manager: level 1, registered, updated, listening to taps.
    LevelManager();
    // Restoring: defaults only; OnDeserialized() finishes once the saved values are in.
    explicit LevelManager(RestoreTag);
    ~LevelManager() override;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    void OnDeserialized();

    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool value) override { shouldUpdate = value; }
    void Update(float deltaTime) override;

    // Recomputes the timed rate from the game's global income per second.
    void UpdateLevelProgressPerUpdate();
    void UpdateLevelProgress();
    // The level-up itself; the caller decides when it is allowed.
    void UpdateLevel();
    bool CheckLevelContraint(std::uint32_t requiredLevel) const { return level >= static_cast<std::int64_t>(requiredLevel); }

    std::int32_t Level() const { return level; }
    double LevelProgress() const { return levelProgress; }
    bool IsLevelUpReady() const { return levelUpReady; }

    // The rate formula for an income of `mainCurrencyPerSecond` at `gameLevel`.
    static double CalcLevelProgressPerUpdate(double mainCurrencyPerSecond, std::int32_t gameLevel);

    // Saved state; the boosters change the last two while they run.
    std::int32_t level = 1;
    double levelProgress = 0;
    float LevelProgressUpdateTime = 1;
    float LevelMultiplier = 1;

    double LevelProgressPerUpdate = 0;

protected:
    void SetLevel(std::int32_t value);

private:
    void Initialize();
    void OnGeneratorClicked(GeneratorBase& generator);
    void SendProgression(int status, std::int32_t progressionLevel);

    static constexpr float levelConstant = 6.8f;

    GameBase* gameBase = nullptr;
    float currentTime = 0;
    bool levelUpReady = false;
    bool shouldUpdate = true;
    bool initialized = false;

    ScopedConnection clickedConnection;
    ScopedConnection gameLoadedConnection;
};

}  // namespace Tallgrass::Models
