/*
 * Reacts to a click on a pen by remembering its generator, writing it into the panel's parts and
 * showing the panel. The selected generator is the state the methods share: Fill, Plant and the
 * language handler work on it, and it stays set after closing. Two subscriptions last from Start
 * to OnDestroy, while the one for plantable changes is made on opening and dropped on closing.
 * Planting goes through the registered Game, and the plant notifier is told of opening and closing
 * when there is one.
 */
#include "presentation/panels/plant/PlantUIController.h"

#include "core/Extensions.h"
#include "core/Servarium.h"
#include "economy/Environment.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/farm/GeneratorController.h"
#include "presentation/hud/GeneratorPlantNotifierController.h"
#include "presentation/panels/plant/PlantUIComponentsContainer.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Services::Localization::L10n;

void PlantUIController::Start() {
    Servarium::Register<PlantUIController>(this);
    registered = true;
    // Without a registered SpriteLookup the map stays empty, and Fill then sets a null sprite for
    // each animal.
    if (auto* sprites = Servarium::RequestIfRegistered<Widgets::SpriteLookup>())
        for (const Engine::SpritePtr& sprite : sprites->InFolder(GeneratorSpritesFolder)) name2SpriteMap[sprite->name] = sprite;
    plantClick = Farm::GeneratorController::PlantClick.Subscribe([this](Farm::GeneratorController& view) { OnPlantClick(view); });
    languageChanged = L10n::LanguageChanged.Subscribe([this] { OnLanguageChanged(); });
    // The event reports only later changes, so the title is written once here. Nothing is selected
    // yet, so the handler normally stops after it.
    OnLanguageChanged();
}

// The subscriptions capture this, so they must be gone before the controller is.
void PlantUIController::OnDestroy() {
    plantClick.Disconnect();
    languageChanged.Disconnect();
    plantableChanged.Disconnect();
    if (registered) Servarium::Unregister<PlantUIController>(this);
    registered = false;
}

void PlantUIController::OnPlantClick(Farm::GeneratorController& view) {
    // Assigned before the check: a view without a generator clears the selection and leaves the
    // panel as it was.
    selectedGenerator = view.Generator();
    if (!selectedGenerator) return;
    Fill();
    OpenPanel();
}

// Joins the localized "requiredLevel" text and the number with a space, so level 12 gives that
// text followed by " 12". Shared by Fill and OnLanguageChanged so both write it alike.
void PlantUIController::WriteRequiredLevel() {
    if (!component || !component->txtRequiredLevel || !selectedGenerator) return;
    component->txtRequiredLevel->text = Helpers::Extensions::FormatText(
        "{0} {1}", {L10n::t()["requiredLevel"], std::to_string(selectedGenerator->RequiredLevel())});
}

// Writes the name, picture and level in any case, then switches between two layouts, plantable or
// locked area. Each branch sets the same three objects active or inactive, because the previous
// animal may have left the other layout behind.
void PlantUIController::Fill() {
    if (!component || !selectedGenerator) return;
    PlantUIComponentsContainer& c = *component;
    if (c.txtName) c.txtName->text = selectedGenerator->Name();
    if (c.imgGenerator) {
        auto it = name2SpriteMap.find(selectedGenerator->Name());
        // The sprite's name must equal the generator's name exactly; with no match the old picture
        // is cleared rather than left showing another animal.
        c.imgGenerator->sprite = it == name2SpriteMap.end() ? nullptr : it->second;
    }
    WriteRequiredLevel();
    Models::Environment* environment = selectedGenerator->Environment;
    // A generator without an environment counts as locked, and its hint is then formatted with an
    // empty area name.
    if (environment && environment->IsUnlocked()) {
        if (c.btnPlant) c.btnPlant->Object().SetActive(true);
        if (c.bgReqLevel) c.bgReqLevel->SetActive(true);
        if (c.unlockEnvInfoGO) c.unlockEnvInfoGO->SetActive(false);
        if (c.txtCost) c.txtCost->text = Helpers::Extensions::FormatCurrency(selectedGenerator->UpgradeCost());
        if (c.btnPlant)
            c.btnPlant->SetInteractable(selectedGenerator->IsReachedRequiredLevel() && selectedGenerator->IsPlantable());
        // The level badge shows only while the level is still missing: with level 10 required it
        // is visible at 9 and hidden at 10.
        if (c.bgReqLevel) c.bgReqLevel->SetActive(!selectedGenerator->IsReachedRequiredLevel());
    } else {
        if (c.btnPlant) c.btnPlant->Object().SetActive(false);
        if (c.bgReqLevel) c.bgReqLevel->SetActive(false);
        if (c.unlockEnvInfoGO) c.unlockEnvInfoGO->SetActive(true);
        // The hint is "Unlock " and the area's name, in the player's language.
        if (c.unlockEnvText)
            c.unlockEnvText->text =
                Helpers::Extensions::FormatText(L10n::t()["unlockArea"], {environment ? environment->Name() : ""});
    }
}

void PlantUIController::OpenPanel() {
    ShowPanel();
    if (auto* notifier = Servarium::RequestIfRegistered<Hud::GeneratorPlantNotifierController>(); notifier && selectedGenerator)
        notifier->OnPlantPanelVisibleStateChanged(true, *selectedGenerator);
    isUIActive = true;
    Fill();
    // Keeps the button in step with the generator while the panel is open, without another Fill.
    // ClosePanel disconnects it, so a closed panel no longer follows the animal.
    if (selectedGenerator)
        plantableChanged = selectedGenerator->PlantableStateChanged.Subscribe([this](Models::Generator&, bool canPlant) {
            if (component && component->btnPlant) component->btnPlant->SetInteractable(canPlant);
        });
}

// The panel closes in every case, also when there is no Game or no selection and nothing was
// planted.
void PlantUIController::Plant() {
    auto* game = Servarium::RequestIfRegistered<Models::Game>();
    if (game && selectedGenerator) game->PlantGenerator(*selectedGenerator, false);
    ClosePanel();
}

void PlantUIController::ClosePanel() {
    HidePanel();
    // Closing takes the animal out of the arrows' set, as opening does.
    if (auto* notifier = Servarium::RequestIfRegistered<Hud::GeneratorPlantNotifierController>(); notifier && selectedGenerator)
        notifier->OnPlantPanelVisibleStateChanged(true, *selectedGenerator);
    isUIActive = false;
    plantableChanged.Disconnect();
}

// Rewrites the texts that are in place without touching which parts are shown. The price and the
// picture are left as Fill set them.
void PlantUIController::OnLanguageChanged() {
    if (plantPanelTitle) plantPanelTitle->text = L10n::t()["plantAnimalTitle"];
    if (!selectedGenerator || !component) return;
    WriteRequiredLevel();
    if (component->txtName) component->txtName->text = selectedGenerator->Name();
    // The area hint is renewed only while its object is active; otherwise the next Fill writes it
    // when it is needed.
    if (component->unlockEnvText && component->unlockEnvInfoGO && component->unlockEnvInfoGO->ActiveSelf() &&
        selectedGenerator->Environment)
        component->unlockEnvText->text =
            Helpers::Extensions::FormatText(L10n::t()["unlockArea"], {selectedGenerator->Environment->Name()});
}

}  // namespace Tallgrass::Presentation::Panels
