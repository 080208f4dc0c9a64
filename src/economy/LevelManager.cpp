/*
 * Builds up level progress from elapsed time and from clicks, then holds a finished level until
 * UpdateLevel is called. Update counts time and, once the interval is reached, adds a cached rate
 * to the progress. That rate goes stale when income, level or multiplier changes, so whoever
 * changes one must have it recomputed; SetLevel does so itself. Until Initialize has run, which a
 * restored manager does in OnDeserialized, there is no game pointer and no rate is computed.
 */
#include "economy/LevelManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/GameBase.h"
#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "services/analytics/Analytics.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Models {
namespace {

using Helpers::Analytics::Analytics;
using Helpers::Analytics::TGProgressionStatus;

constexpr const char* ProgressionName = "LevelProgressIps";

// The score is the income per second as an integer; a huge income saturates instead
// of wrapping.
int TruncatedScore(float incomePerSecond) {
    // The negated test also catches NaN, which has no defined conversion to int.
    if (!(incomePerSecond > 0)) return 0;
    // The largest int rounds up to 2^31 as a float, so this comparison leaves only values that fit
    // the cast.
    if (incomePerSecond >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(incomePerSecond);
}

}  // namespace

LevelManager::LevelManager() {
    Initialize();
    gameLoadedConnection = GameBase::GameLoaded.Subscribe([this] {
        // Disconnecting first makes this a one-time report; later GameLoaded events do not repeat
        // it.
        gameLoadedConnection.Disconnect();
        if (Analytics* analytics = Analytics::Instance())
            analytics->LogProgression(TGProgressionStatus::Start, ProgressionName, "Level-1", 0);
    });
}

LevelManager::LevelManager(RestoreTag) {}

LevelManager::~LevelManager() {
    // A restored manager that never finished has registered nothing and holds no game pointer.
    if (!initialized) return;
    while (Servarium::HasRegistered<LevelManager>(this)) Servarium::Unregister<LevelManager>(this);
    // The game may be gone already, so the stored pointer is used only while that same game is
    // still registered.
    if (Servarium::GetServicesCount<GameBase>() > 0 && Servarium::HasRegistered<GameBase>(gameBase))
        gameBase->RemoveUpdatable(this);
}

void LevelManager::Initialize() {
    Servarium::Register<LevelManager>(this);
    gameBase = Servarium::Request<GameBase>();
    gameBase->AddUpdatable(this);
    clickedConnection = GeneratorBase::Clicked.Subscribe([this](GeneratorBase& generator) { OnGeneratorClicked(generator); });
    initialized = true;
}

void LevelManager::OnDeserialized() {
    if (initialized) return;
    Initialize();
    UpdateLevelProgressPerUpdate();
}

double LevelManager::CalcLevelProgressPerUpdate(double mainCurrencyPerSecond, std::int32_t gameLevel) {
    // Adding 1 makes zero income give zero progress. An income of 999 at level 1 gives 3^1.6 * 6.8
    // / 500, about 0.079, so a level takes 13 steps; level 2 halves the rate.
    return std::pow(std::log10(mainCurrencyPerSecond + 1), 1.6) * static_cast<double>(levelConstant) /
           (gameLevel * 500.0);
}

void LevelManager::UpdateLevelProgressPerUpdate() {
    // A restored booster may end its use before this manager has finished restoring
    // (the document's members come in any order); finishing computes the rate.
    if (!initialized) return;
    const double income = gameBase->GlobalMainCurrencyPerSecond();
    LevelProgressPerUpdate = CalcLevelProgressPerUpdate(income, level) * static_cast<double>(LevelMultiplier);
}

void LevelManager::Update(float deltaTime) {
    currentTime += deltaTime;
    if (LevelProgressUpdateTime <= currentTime) {
        // Time beyond the interval is not carried over, so one call makes at most one step however
        // long deltaTime is.
        currentTime = 0;
        UpdateLevelProgress();
    }
}

void LevelManager::UpdateLevelProgress() {
    // Timed progress stops while a level-up waits, which keeps the report and the event below to
    // one per level.
    if (levelUpReady) return;
    levelProgress += LevelProgressPerUpdate;
    if (levelProgress >= 1) {
        SendProgression(static_cast<int>(TGProgressionStatus::Complete), level);
        levelUpReady = true;
        LevelUpReady.Raise();
    }
}

void LevelManager::UpdateLevel() {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    // Progress past 1 is dropped, not carried into the next level.
    levelProgress = 0;
    levelUpReady = false;
    SetLevel(level + 1);
    SendProgression(static_cast<int>(TGProgressionStatus::Start), level);
    LeveledUp.Raise(level);
}

void LevelManager::SetLevel(std::int32_t value) {
    level = value;
    UpdateLevelProgressPerUpdate();
}

void LevelManager::OnGeneratorClicked(GeneratorBase& generator) {
    // A click adds one production's worth through the same formula, without LevelMultiplier.
    // Reaching 1 here raises nothing; the next timed step notices it.
    levelProgress += CalcLevelProgressPerUpdate(generator.IncomePerProductionGlobal(), level);
}

void LevelManager::SendProgression(int status, std::int32_t progressionLevel) {
    Analytics* analytics = Analytics::Instance();
    if (!analytics) return;
    analytics->LogProgression(static_cast<TGProgressionStatus>(status), ProgressionName,
                              "Level-" + std::to_string(progressionLevel), TruncatedScore(gameBase->mainCurrencyPerSecond));
}

}  // namespace Tallgrass::Models
