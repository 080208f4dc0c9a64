#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CurrencyInterfaces.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/IService.h"

namespace Tallgrass::Models {

class GeneratorBase;
namespace Boosters {
class MainBooster;
class SideBoosterBase;
}  // namespace Boosters
namespace Shop {
class ShopManager;
}

// A loaded document the game cannot run: two running side boosters of one type.
class DuplicateSideBoosterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

    // The three main boosters, indexed by MainBoosterType (saved).
    std::vector<std::unique_ptr<Boosters::MainBooster>> MainBoosters;
    // The running timed side boosters, in the order they started (saved).
    std::vector<std::shared_ptr<Boosters::SideBoosterBase>> SideBoosters;
    // The running side boosters by type key; rebuilt from SideBoosters after loading.
    std::map<std::string, Boosters::SideBoosterBase*> SideBoosterDict;
    // The gem shop (saved as an empty object; its products come from the catalog).
    std::unique_ptr<Shop::ShopManager> shop;
    Shop::ShopManager& Shop() const { return *shop; }

    // An object that leaves the game during the update pass (a side booster ending in
    // its own Update) is kept alive here until the end of the frame.
    void KeepUntilEndOfFrame(std::shared_ptr<void> object) { endedThisFrame.push_back(std::move(object)); }
    // Fills SideBoosterDict from SideBoosters; throws DuplicateSideBoosterError when a
    // type occurs twice, which the game never saves.
    void RebuildSideBoosterDict();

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

private:
    std::vector<std::shared_ptr<void>> endedThisFrame;
};

}  // namespace Tallgrass::Models
