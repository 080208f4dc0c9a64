/*
 * Opens a popup with a booster's name and one of two texts about it. The two public Open methods
 * differ just in the text they pick; both go through Show, which fills the fields before opening
 * so that the previous booster's text is not seen.
 */
#include "presentation/panels/boosters/BoosterDescriptionUIController.h"

#include <string>

#include "boosters/MainBooster.h"
#include "boosters/MainBoosterManager.h"
#include "platform/ui/Text.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Models::Boosters::MainBoosterManager;
using Models::Boosters::MainBoosterTypeName;
using Services::Localization::L10n;

void BoosterDescriptionUIController::Start() { container = DescriptionContainer; }

// The number must belong to an existing booster: the lookup's result is used without a check.
void BoosterDescriptionUIController::OpenBoosterDescription(int boosterType) {
    Show(boosterType, MainBoosterManager::GetMainBoosterOfType(boosterType).Description());
}

void BoosterDescriptionUIController::OpenDetailedBoosterDescription(int boosterType) {
    const auto& booster = MainBoosterManager::GetMainBoosterOfType(boosterType);
    // The key is the booster's type name followed by "SpecDesc", so each type needs such an entry.
    Show(boosterType, L10n::t()[std::string(MainBoosterTypeName(booster.Type())) + "SpecDesc"]);
}

void BoosterDescriptionUIController::Show(int boosterType, const std::string& detail) {
    if (txtDetail) txtDetail->text = detail;
    if (txtName) txtName->text = MainBoosterManager::GetMainBoosterOfType(boosterType).Name();
    OpenPanel();
}

void BoosterDescriptionUIController::OpenPanel() { ShowPanel(AnimationCancelType::DontCancel); }

void BoosterDescriptionUIController::ClosePanel() {
    // A second close (the back key during the fade) would take another panel's place
    // on the dim layer.
    if (!isOpen) return;
    HidePanel();
}

}  // namespace Tallgrass::Presentation::Panels
