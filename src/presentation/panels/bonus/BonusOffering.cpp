#include "presentation/panels/bonus/BonusOffering.h"

#include "core/Servarium.h"
#include "economy/LevelManager.h"
#include "economy/bonus/BonusManager.h"
#include "economy/bonus/WhileAwayBonus.h"
#include "game/GameBase.h"
#include "game/GameControllerBase.h"

namespace Tallgrass::Presentation::Panels {
namespace {

using Models::Bonus::BonusArgs;
using Models::Bonus::BonusManager;

// Computes the amount again and pays it, as the panel's collect does.
void CollectBonus(Models::Bonus::Bonus& bonus) {
    bonus.CalculateBonusAmount();
    Servarium::Request<Models::GameBase>()->IncreaseMainCurrency(bonus);
}

}  // namespace

BonusOffering::BonusOffering() {
    Servarium::Register<BonusOffering>(this);
    // Each launch makes a new one, so this hears the one GameReady of its run.
    gameReady = Models::GameBase::GameReady.Subscribe([this] {
        gameReady.Disconnect();
        ready = true;
        TryWhileAway();
    });
    // A return while the game is not ready yet (the splash still showing) is left to
    // the offer it makes when it is, which measures from the last run's save and so
    // covers the absence; paid here too, the same time away would be paid twice.
    appPaused = Models::GameControllerBase::AppPaused.Subscribe([this](bool paused) {
        if (!paused && ready) TryWhileAway();
    });
    leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t) { Show(BonusType::LevelUp); });
}

BonusOffering::~BonusOffering() { Servarium::Unregister<BonusOffering>(this); }

void BonusOffering::Show(BonusType type) {
    Models::Bonus::Bonus* bonus = BonusManager::Get(type);
    if (!bonus) return;
    bonus->CalculateBonusAmount();
    bonus->SetArgs(BonusArgs{false});
    offered = Offer{type, bonus->CollectAmount()};
    Offering.Raise(*offered);
}

void BonusOffering::TryWhileAway() {
    auto* bonus = static_cast<Models::Bonus::WhileAwayBonus*>(BonusManager::Get(BonusType::WhileAway));
    if (!bonus || !bonus->ShouldGiveBonus()) return;
    if (bonus->IsReady())
        Show(BonusType::WhileAway);
    else
        CollectBonus(*bonus);
}

bool BonusOffering::Collect(bool tripled) {
    if (!offered) return false;
    // Get() would reset the arguments; the panel keeps the bonus it showed.
    Models::Bonus::Bonus* bonus = BonusManager::Get(offered->type);
    offered.reset();
    bonus->SetArgs(BonusArgs{tripled});
    CollectBonus(*bonus);
    return true;
}

}  // namespace Tallgrass::Presentation::Panels
