/*
 * Connects the panel's ready-made rows to the game's generators and keeps them current. Start
 * looks up the game, lets BuildPages bind the rows and fill a map from generator name to row, and
 * only then subscribes to the model's events, which reach their row through RowOf. Opening and
 * closing tell the HUD's notifier, stop a running animation and leave the showing and hiding to
 * the panel base. OnDestroy undoes what Start set up.
 */
#include "presentation/panels/upgrade/UpgradeUIController.h"

#include "core/Servarium.h"
#include "economy/Environment.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/Text.h"
#include "presentation/animations/AnimationType.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/GeneratorUpgradeNotifierController.h"
#include "presentation/panels/upgrade/HeaderComponent.h"
#include "presentation/panels/upgrade/UpgradeContainerController.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Models::Animations::AnimationType;
using Services::Localization::L10n;

// Rows are bound only here, so the game must already be registered and hold its environments.
// Without a game the map stays empty and later events find no row.
void UpgradeUIController::Start() {
    Servarium::Register<UpgradeUIController>(this);
    registered = true;
    game = Servarium::RequestIfRegistered<Models::Game>();
    BuildPages();
    // Page changes are subscribed to further down, so the header of the first page has to be set
    // by hand.
    OnPageChanged(0);
    // The event is shared by all generators, so the handler picks the row by name and ignores a
    // generator that has none.
    upgradeStateChanged = Models::GeneratorBase::UpgradeStateChanged.Subscribe([this](Models::GeneratorBase& g, bool can) {
        if (auto* row = RowOf(g.Name())) row->OnGeneratorUpgradeStateChanged(can);
    });
    upgradeStateChangedx10 = Models::Generator::UpgradeStateChangedx10.Subscribe([this](Models::Generator& g, bool can) {
        if (auto* row = RowOf(g.Name())) row->OnGeneratorUpgradeStateChangedx10(can);
    });
    generatorPlanted = Models::Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& g, bool) {
        if (auto* row = RowOf(g.Name())) row->OnGeneratorPlanted();
    });
    languageChanged = L10n::LanguageChanged.Subscribe([this] { OnLanguageChanged(); });
    if (scrollSnap) pageChanged = scrollSnap->PageChanged.Subscribe([this](int page) { OnPageChanged(page); });
    // The title is written here as well, so the panel never shows without one.
    if (upgradePanelTitleText) upgradePanelTitleText->text = L10n::t()["animalUpgradesTitle"];
}

// Pairs model and view by index and stops at the shorter list: with three environments but two
// pages, the third gets no rows.
void UpgradeUIController::BuildPages() {
    if (!game || !ContentPanel) return;
    const auto& pages = ContentPanel->Children();
    const auto& environments = game->Environments();
    for (std::size_t i = 0; i < environments.size() && i < pages.size(); ++i) {
        Engine::SceneObject& page = *pages[i];
        const auto& rows = page.Children();
        const auto& generators = environments[i]->Generators();
        for (std::size_t j = 0; j < generators.size() && j < rows.size(); ++j) {
            auto* row = rows[j]->GetComponent<UpgradeContainerController>();
            if (!row) continue;
            row->Setup(*generators[j]);
            // The key is the name alone, so names must be unique across areas; a second generator
            // of the same name would take over the entry and the first row would get no more
            // events.
            modelNameToItemContainer[generators[j]->Name()] = row;
            rows[j]->SetActive(true);
        }
        // Has to come after the loop, since the rows switched on there change what the column must
        // lay out.
        if (auto* layout = page.GetComponent<Engine::LayoutGroup>()) layout->Rebuild();
    }
}

// Uses find because operator[] would insert a null row for an unknown name, and OnLanguageChanged
// calls every stored row without a check.
UpgradeContainerController* UpgradeUIController::RowOf(const std::string& generatorName) const {
    auto it = modelNameToItemContainer.find(generatorName);
    return it == modelNameToItemContainer.end() ? nullptr : it->second;
}

void UpgradeUIController::OnDestroy() {
    upgradeStateChanged.Disconnect();
    upgradeStateChangedx10.Disconnect();
    generatorPlanted.Disconnect();
    languageChanged.Disconnect();
    pageChanged.Disconnect();
    // The flag covers a panel destroyed before its Start ran, which has nothing to unregister.
    if (registered) Servarium::Unregister<UpgradeUIController>(this);
    registered = false;
}

void UpgradeUIController::OpenPanel() {
    if (auto* notifier = Servarium::RequestIfRegistered<Hud::GeneratorUpgradeNotifierController>())
        notifier->OnUpgradePanelVisibleStateChanged(true);
    // Stops a closing animation that may still run, so it cannot work against the opening one;
    // ShowPanel is therefore told not to cancel anything itself.
    if (container) Animations::AnimationsController::CancelAnimation(*container);
    ShowPanel(AnimationCancelType::DontCancel);
    isUIActive = true;
}

void UpgradeUIController::ClosePanel() {
    if (auto* notifier = Servarium::RequestIfRegistered<Hud::GeneratorUpgradeNotifierController>())
        notifier->OnUpgradePanelVisibleStateChanged(false);
    if (container) Animations::AnimationsController::CancelAnimation(*container);
    HidePanel();
    // Set at once, without waiting for an animation to end, so IsUIActive answers whether the
    // panel is meant to be open.
    isUIActive = false;
}

// Only the fade-out is passed on; the base hears nothing of the start or end of other animations,
// such as the one that opens the panel.
void UpgradeUIController::OnAnimationStart(Engine::Transform& senderTransform, AnimationType type) {
    if (type == AnimationType::Fadeout) PanelBase::OnAnimationStart(senderTransform, type);
}

void UpgradeUIController::OnAnimationComplete(Engine::Transform& senderTransform, AnimationType type) {
    if (type == AnimationType::Fadeout) PanelBase::OnAnimationComplete(senderTransform, type);
}

void UpgradeUIController::OnPageChanged(int page) {
    if (!game || !headerComponent || page < 0) return;
    const auto& environments = game->Environments();
    // A page past the last environment leaves the header as it was.
    if (static_cast<std::size_t>(page) < environments.size()) headerComponent->Setup(environments[page]->Name());
}

void UpgradeUIController::OnLanguageChanged() {
    if (upgradePanelTitleText) upgradePanelTitleText->text = L10n::t()["animalUpgradesTitle"];
    for (auto& [name, row] : modelNameToItemContainer) row->OnLanguageChanged();
}

}  // namespace Tallgrass::Presentation::Panels
