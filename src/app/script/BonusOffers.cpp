#include "app/script/BonusOffers.h"

#include "app/GameSession.h"
#include "game/GameBase.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"
#include "economy/bonus/BonusManager.h"
#include "economy/bonus/WhileAwayBonus.h"

namespace Tallgrass::App {
namespace {

using Models::Bonus::BonusArgs;
using Models::Bonus::BonusManager;

// Computes the amount again and pays it, as the panel's collect does.
void CollectBonus(Models::Bonus::Bonus& bonus) {
    bonus.CalculateBonusAmount();
    Servarium::Request<Models::GameBase>()->IncreaseMainCurrency(bonus);
}

}  // namespace

BonusOffers::BonusOffers() {
    // Each launch makes a new stand-in, so this hears the one GameReady of its run.
    gameReady = Models::GameBase::GameReady.Subscribe([this] {
        gameReady.Disconnect();
        TryWhileAway();
    });
    appPaused = GameSession::AppPaused.Subscribe([this](bool paused) {
        if (!paused) TryWhileAway();
    });
    leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t) { Show(BonusType::LevelUp); });
}

void BonusOffers::Show(BonusType type) {
    // A new offer replaces the one on show.
    Models::Bonus::Bonus* bonus = BonusManager::Get(type);
    if (!bonus) return;
    bonus->CalculateBonusAmount();
    bonus->SetArgs(BonusArgs{false});
    offered = Offer{type, bonus->CollectAmount()};
}

void BonusOffers::TryWhileAway() {
    auto* bonus = static_cast<Models::Bonus::WhileAwayBonus*>(BonusManager::Get(BonusType::WhileAway));
    if (!bonus || !bonus->ShouldGiveBonus()) return;
    if (bonus->IsReady())
        Show(BonusType::WhileAway);
    else
        CollectBonus(*bonus);  // a short absence: paid without the panel
}

bool BonusOffers::Collect(bool tripled) {
    if (!offered) return false;
    // Get() would reset the arguments; the panel keeps the bonus it showed.
    Models::Bonus::Bonus* bonus = BonusManager::Get(offered->type);
    offered.reset();
    bonus->SetArgs(BonusArgs{tripled});
    CollectBonus(*bonus);
    return true;
}

}  // namespace Tallgrass::App
