/*
 * Keeps the game's two balances and drives its frame. Main-currency changes go through
 * SetMainCurrency, which only marks the balance as changed, so EndOfFrameUpdate has to follow
 * Update before listeners hear of them, while second-currency changes raise their event at once.
 * Initialize empties the update list, so objects join it afterwards. AfterLoad runs Initialize and
 * then the steps only a restored game needs.
 */
#include "game/GameBase.h"

#include <algorithm>

#include "boosters/MainBooster.h"
#include "boosters/SideBoosterBase.h"
#include "core/Clock.h"
#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "persistence/Serializer.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models {

GameBase::~GameBase() {
    // The registry never owns the game; a game that goes away (a restart, a test) must
    // not stay reachable through it.
    while (Servarium::HasRegistered<GameBase>(this)) Servarium::Unregister<GameBase>(this);
}

void GameBase::SetMainCurrencyPerSecond(float value) {
    mainCurrencyPerSecond = value;
    OnIPSChanged(value);
}

float GameBase::GlobalMainCurrencyPerSecond() const {
    // The stored rate leaves the multiplier out: at 2.5 per second and a multiplier of 4 this
    // returns 10. timeMultiplier takes no part.
    return mainCurrencyPerSecond * static_cast<float>(multiplier);
}

void GameBase::IncreaseMainCurrency(IMainCurrencyIncreaser& increaser) {
    const double current = mainCurrency;
    SetMainCurrency(current + increaser.IncreaseMainCurrency());
}

void GameBase::DecreaseMainCurrency(IMainCurrencyDecreaser& decreaser) {
    const double current = mainCurrency;
    // Nothing here stops the balance from going below zero, so callers check the price with
    // CanAfford first.
    SetMainCurrency(current - decreaser.DecreaseMainCurrency());
}

void GameBase::IncreaseSecondCurrency(ISecondCurrencyIncreaser& increaser) {
    const std::int64_t current = secCurrency;
    SetSecCurrency(current + static_cast<std::int64_t>(increaser.IncreaserSeconCurrency()));
}

void GameBase::DecreaseSecondCurrency(ISecondCurrencyDecreaser& decreaser) {
    const std::int64_t current = secCurrency;
    SetSecCurrency(current - static_cast<std::int64_t>(decreaser.DecreaseSecondCurrency()));
}

void GameBase::RemoveUpdatable(IUpdatable* updatable) {
    auto it = std::find(updatables.begin(), updatables.end(), updatable);
    // Takes out the first match only and keeps the order of the rest; an unknown pointer is
    // ignored.
    if (it != updatables.end()) updatables.erase(it);
}

void GameBase::Update(float deltaTime) {
    // By index, re-reading the size: updatables may join or leave during the walk.
    for (std::size_t i = 0; i < updatables.size(); ++i) {
        IUpdatable* updatable = updatables[i];
        if (updatable->ShouldUpdate()) updatable->Update(deltaTime);
    }
}

void GameBase::EndOfFrameUpdate() {
    // Comes before the early return, so kept objects are let go even in a frame that changed no
    // main currency.
    endedThisFrame.clear();
    if (!isMainCurrencyChanged) return;
    MainCurrencyChanged.Raise(mainCurrency);
    isMainCurrencyChanged = false;
}

void GameBase::RebuildSideBoosterDict() {
    SideBoosterDict.clear();
    for (const auto& booster : SideBoosters) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated type
        // is noticed.
        if (!SideBoosterDict.emplace(booster->Type(), booster.get()).second)
            throw DuplicateSideBoosterError("two running side boosters of type \"" + booster->Type() + "\"");
    }
}

void GameBase::OnGeneratorProduced(GeneratorBase& generator) {
    SetMainCurrency(mainCurrency + static_cast<double>(generator.IncomePerProductionGlobal()));
}

void GameBase::Initialize(bool isFirstTime) {
    Servarium::Register<GameBase>(this);
    IsFirstSessionEnded = !isFirstTime;
    SideBoosterDict.clear();
    updatables.clear();
    // The saved time is the time of the save, to the second, as the document holds it.
    serializingConnection = Services::Serializer::Serializer::Serializing.Subscribe(
        [this] { LastSavedDateTime = Now().TruncatedToSeconds(); });
}

void GameBase::AfterLoad() {
    Initialize(false);
    // Taken before the next save stamps LastSavedDateTime anew, so the loaded time stays available
    // for the rest of the run.
    LoadedLastSavedTime = LastSavedDateTime;
    // Has to follow Initialize, which clears the dictionary.
    RebuildSideBoosterDict();
}

}  // namespace Tallgrass::Models
