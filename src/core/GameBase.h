#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/CurrencyInterfaces.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/IService.h"

namespace Tallgrass::Models {

class GeneratorBase;

// The model's root: the two currencies, the global multipliers, the income per second
// and the list of objects updated every frame. Hearts change many times a frame;
// listeners hear of it once, at the end of the frame.
class GameBase : public IService {
public:
    ~GameBase() override;

    static inline StaticEvent<double> MainCurrencyChanged;
    static inline StaticEvent<std::int64_t> SecCurrencyChanged;
    static inline StaticEvent<> GameLoaded;
    static inline StaticEvent<> GameReady;

    double MainCurrency() const { return mainCurrency; }
    std::int64_t SecCurrency() const { return secCurrency; }
    float MainCurrencyPerSecond() const { return mainCurrencyPerSecond; }
    void SetMainCurrencyPerSecond(float value);
    float GlobalMainCurrencyPerSecond() const;

    void IncreaseMainCurrency(IMainCurrencyIncreaser& increaser);
    void DecreaseMainCurrency(IMainCurrencyDecreaser& decreaser);
    void IncreaseSecondCurrency(ISecondCurrencyIncreaser& increaser);
    void DecreaseSecondCurrency(ISecondCurrencyDecreaser& decreaser);
    bool CanAfford(double price) const { return mainCurrency >= price; }
    bool CanAffordSecCurrency(int amount) const { return secCurrency >= static_cast<std::int64_t>(amount); }

    void AddUpdatable(IUpdatable* updatable) { updatables.push_back(updatable); }
    void RemoveUpdatable(IUpdatable* updatable);
    const std::vector<IUpdatable*>& Updatables() const { return updatables; }

    void Update(float deltaTime);
    void EndOfFrameUpdate();

    virtual void OnGeneratorProduced(GeneratorBase& generator);
    virtual void OnIPSChanged(double ips) = 0;
    void OnGameLoaded() { GameLoaded.Raise(); }
    void OnGameReady() { GameReady.Raise(); }

    // Saved state: the fields keep their model names because the save file, the
    // boosters and the tools read and write them directly.
    double mainCurrency = 30;
    std::int64_t secCurrency = 50;
    std::int32_t multiplier = 1;
    std::int32_t timeMultiplier = 1;
    float mainCurrencyPerSecond = 0;
    LocalDateTime LastSavedDateTime = LocalDateTime::MinValue();
    std::optional<LocalDateTime> LoadedLastSavedTime;
    bool IsFirstSessionEnded = false;

protected:
    GameBase() = default;

    void SetMainCurrency(double value) {
        mainCurrency = value;
        isMainCurrencyChanged = true;
    }
    void SetSecCurrency(std::int64_t value) {
        secCurrency = value;
        SecCurrencyChanged.Raise(value);
    }

    // Both paths: registration, the per-run lists and the save-time stamp.
    void Initialize(bool isFirstTime);
    // Restore path only, once every saved member is in place.
    void AfterLoad();

    std::vector<IUpdatable*> updatables;
    bool isMainCurrencyChanged = false;
    // Stamps LastSavedDateTime at every save; dropped with the game.
    ScopedConnection serializingConnection;
};

}  // namespace Tallgrass::Models
