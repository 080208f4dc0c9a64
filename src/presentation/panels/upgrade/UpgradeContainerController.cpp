/*
 * Drives one row of the upgrade panel, which shows a generator's price, level and income, or a
 * blocker until it is planted. Setup binds the model and the buttons; OnGeneratorPlanted lifts the
 * blocker and subscribes to the generator, whose upgrades then refresh the texts. The two
 * state-change methods only switch the buttons, and reaching the top level replaces them with the
 * maxed notice. Nearly everything reads the bound generator, so Setup has to come first.
 */
#include "presentation/panels/upgrade/UpgradeContainerController.h"

#include "core/Extensions.h"
#include "core/Servarium.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"

#include <charconv>

namespace Tallgrass::Presentation::Panels {

using Helpers::Extensions::FormatCurrency;
using Helpers::Extensions::FormatText;
using Services::Localization::L10n;

namespace {

// A float as the player reads a count: the shortest digits that read back to it, never
// in exponent form (300000, not 3e+05).
std::string PlainNumber(float value) {
    // Room enough for fixed notation, where the largest float takes 39 digits. The text is not
    // null-terminated, so its end comes from the result's pointer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::to_string(value);
}

}  // namespace

void UpgradeContainerController::Setup(IListViewItemModel& model) {
    if (!game) game = Servarium::RequestIfRegistered<Models::Game>();
    currGeneratorBase = dynamic_cast<Models::GeneratorBase*>(&model);
    // A model that is not a generator leaves the row unbound and otherwise as it was.
    if (!currGeneratorBase) return;
    // Comes after the binding, because the first refresh of the texts reads the generator.
    if (!initialized) Initialize();
    Object().SetActive(true);
    SetPicture();
    auto* generator = dynamic_cast<Models::Generator*>(currGeneratorBase);
    // Only a planted Generator opens the row; a GeneratorBase of another type counts as not
    // planted and stays blocked.
    Blocker(!(generator && generator->IsPlanted));
    if (txtName) txtName->text = currGeneratorBase->Name();
    Models::GeneratorBase* target = currGeneratorBase;
    if (btnUpgrade) {
        // Old listeners go first, or a second Setup would make one click upgrade twice, or upgrade
        // the former generator too.
        btnUpgrade->onClick.RemoveAllListeners();
        // The handler captures the generator itself, not the row, so a click acts on the generator
        // bound at this Setup.
        btnUpgrade->onClick.AddListener([target] { target->Upgrade(1); });
    }
    if (btnx10Upgrade) {
        btnx10Upgrade->onClick.RemoveAllListeners();
        btnx10Upgrade->onClick.AddListener([target] { target->Upgrade(10); });
    }
}

void UpgradeContainerController::Initialize() {
    initialized = true;
    if (txtBlocker) txtBlocker->text = L10n::t()["plantToUnlock"];
    // The button stays off until OnGeneratorUpgradeStateChanged reports that an upgrade is
    // possible.
    if (btnUpgrade) btnUpgrade->SetInteractable(false);
    RefreshTexts();
}

void UpgradeContainerController::SetPicture() {
    if (imgGenerator) imgGenerator->sprite = Widgets::SpriteLookup::Find(GeneratorSpritesFolder + currGeneratorBase->Name());
}

// The blocker and the info panel are switched as opposites, so one of the two shows at a time.
void UpgradeContainerController::Blocker(bool block) {
    if (goBlockerParent) goBlockerParent->SetActive(block);
    if (goInfoPanel) goInfoPanel->SetActive(!block);
    if (block && blockerText && currGeneratorBase) blockerText->text = currGeneratorBase->Name();
}

void UpgradeContainerController::OnGeneratorPlanted() {
    Blocker(false);
    if (!currGeneratorBase) return;
    // The row follows its generator from here on, not from Setup; until then the texts stay as the
    // first refresh wrote them.
    upgraded = currGeneratorBase->Upgraded.Subscribe([this](Models::GeneratorBase&) { RefreshTexts(); });
    levelMaxed = currGeneratorBase->LevelMaxed.Subscribe([this](Models::GeneratorBase&) { OnLevelMaxed(); });
    numbersChanged = Helpers::NumberDisplay::Changed.Subscribe([this] { RefreshTexts(); });
}

// Rewrites every figure from the generator's present state, so it can be called at any time and in
// any order; without a generator it does nothing. At level 3 of 50 the level text ends in "3/50".
void UpgradeContainerController::RefreshTexts() {
    if (!currGeneratorBase) return;
    Models::GeneratorBase& generator = *currGeneratorBase;
    if (txtUpgradePrice) txtUpgradePrice->text = FormatCurrency(generator.UpgradeCost());
    if (txtLevel)
        txtLevel->text = FormatText("{0} {1}/{2}", {L10n::t()["level"], std::to_string(generator.Level()),
                                                    std::to_string(generator.MaxLevel())});
    if (txtHearts)
        txtHearts->text = FormatText("{0} {1}", {PlainNumber(generator.IncomePerProduction()), L10n::t()["hearts"]});
    // The ten-level button shows up only inside an upgrade, just before this refresh, so
    // its price is current whenever it can be seen.
    if (btnx10Upgrade && btnx10Upgrade->Object().ActiveSelf() && txtx10UpgradeAmount)
        txtx10UpgradeAmount->text = FormatCurrency(generator.GetMultipliedUpgradePrice(10));
}

void UpgradeContainerController::OnLevelMaxed() {
    if (btnUpgrade) btnUpgrade->Object().SetActive(false);
    if (btnx10Upgrade) btnx10Upgrade->Object().SetActive(false);
    if (goMaxedInfo) goMaxedInfo->SetActive(true);
}

// The single upgrade stays in sight and is only switched off when it cannot be had, while the
// ten-level one below is hidden altogether.
void UpgradeContainerController::OnGeneratorUpgradeStateChanged(bool canBeUpgraded) {
    if (btnUpgrade) btnUpgrade->SetInteractable(canBeUpgraded);
}

void UpgradeContainerController::OnGeneratorUpgradeStateChangedx10(bool canBeUpgraded) {
    if (btnx10Upgrade) btnx10Upgrade->Object().SetActive(canBeUpgraded);
}

void UpgradeContainerController::OnLanguageChanged() {
    if (txtBlocker) txtBlocker->text = L10n::t()["plantToUnlock"];
}

// The handlers capture this row, so they must be disconnected before it is gone.
void UpgradeContainerController::OnDestroy() {
    upgraded.Disconnect();
    levelMaxed.Disconnect();
    numbersChanged.Disconnect();
}

}  // namespace Tallgrass::Presentation::Panels
