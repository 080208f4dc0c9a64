/*
 * Runs the sign of a locked area from Setup until the area is opened. Setup binds the sign to its
 * Environment, writes the first state and then subscribes to events: level and currency changes
 * lead to CheckRequirements, a new language rewrites the requirement text, and a new number format
 * rewrites the price. A press of the button goes through OnUnlock to RemoveBillboardUI, which
 * destroys the parts at staggered times. Setup may come before or after Start, as both look up the
 * game's services.
 */
#include "presentation/farm/EnvironmentUIController.h"

#include "core/Extensions.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "economy/Environment.h"
#include "economy/LevelManager.h"
#include "game/GameBase.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Farm {
namespace {

using Services::Localization::L10n;

// Removal is staggered over half a second, as the pieces of a dismantled sign would fall.
// A piece inside one that went first has gone with it.
Engine::Routine DestroyAfter(Engine::Scene& scene, Engine::SceneObject* object, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // IsAlive comes first because the pointer may be stale after the wait, and only a living
    // object can be asked whether it is destroyed.
    if (scene.IsAlive(object) && !object->IsDestroyed()) object->Destroy();
}

}  // namespace

void EnvironmentUIController::Start() {
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    levelManager = Servarium::RequestIfRegistered<Models::LevelManager>();
    if (_canvas) _canvas->worldCamera = GetScene().MainCamera();
}

// The handlers capture this, while the events are static and outlive the sign.
void EnvironmentUIController::OnDestroy() {
    leveledUp.Disconnect();
    currencyChanged.Disconnect();
    languageChanged.Disconnect();
    numbersChanged.Disconnect();
}

void EnvironmentUIController::Setup(Models::Environment& area) {
    if (imgBackground) imgBackground->sprite = Widgets::SpriteLookup::Find(BackgroundPath + area.Name());
    if (txtEnvironmentName) txtEnvironmentName->text = area.Name();
    if (area.IsUnlocked()) {
        RemoveBillboardUI();
        return;
    }
    // Set only for a locked area. The writers and checks below do nothing while it is null.
    environment = &area;
    if (!gameBase) gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    if (!levelManager) levelManager = Servarium::RequestIfRegistered<Models::LevelManager>();
    // Writes the first state directly; the subscriptions below only report later changes.
    Initialize();
    if (_canvas) _canvas->SetEnabled(true);
    leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t) { CheckRequirements(); });
    currencyChanged = Models::GameBase::MainCurrencyChanged.Subscribe([this](double) { CheckRequirements(); });
    languageChanged = L10n::LanguageChanged.Subscribe([this] {
        // The order matters: this call resets shown to LevelNeeded, so CheckRequirements writes
        // the "levelOk" text again in the new language when the level is reached.
        // CheckRequirements alone would find shown unchanged and keep the old text.
        WriteRequirementText();
        CheckRequirements();
    });
    numbersChanged = Helpers::NumberDisplay::Changed.Subscribe([this] { WritePrice(); });
}

void EnvironmentUIController::Initialize() {
    if (btnUnlock) btnUnlock->onClick.AddListener([this] { OnUnlock(); });
    WritePrice();
    WriteRequirementText();
    CheckRequirements();
}

void EnvironmentUIController::WritePrice() {
    if (txtPrice && environment) txtPrice->text = Helpers::Extensions::FormatCurrency(environment->Cost());
}

void EnvironmentUIController::WriteRequirementText() {
    if (!txtRequiredLevel || !environment) return;
    txtRequiredLevel->text =
        Helpers::Extensions::FormatText(L10n::t()["levelToUnlock"], {std::to_string(environment->RequiredLevels())});
    shown = Shown::LevelNeeded;
}

void EnvironmentUIController::CheckRequirements() {
    if (!environment || !levelManager || !gameBase) return;
    // With a required level of 5, a player at level 4 sees the level needed. At level 5 the text
    // turns to "levelOk", but the lock stays until the cost can be paid as well.
    const bool levelReached = levelManager->Level() >= environment->RequiredLevels();
    bool affordable = false;
    if (levelReached) {
        if (txtRequiredLevel && shown != Shown::LevelReached) {
            txtRequiredLevel->text = L10n::t()["levelOk"];
            shown = Shown::LevelReached;
        }
        affordable = gameBase->CanAfford(environment->Cost());
    } else if (shown != Shown::LevelNeeded) {
        WriteRequirementText();
    }
    const bool unlockable = levelReached && affordable;
    if (btnUnlock) btnUnlock->SetInteractable(unlockable);
    // The ring and the lock are opposites, so one of them shows at a time.
    if (unlockedGo) unlockedGo->SetActive(unlockable);
    if (lockedGo) lockedGo->SetActive(!unlockable);
}

void EnvironmentUIController::OnUnlock() {
    // Level and price are not asked again here; CheckRequirements keeps the button inactive until
    // both are met.
    if (!environment || environment->IsUnlocked()) return;
    environment->Unlock();
    RemoveBillboardUI();
}

void EnvironmentUIController::RemoveBillboardUI() {
    if (removed) return;
    // Set at once, so IsRemoved is already true while the pieces are still falling, up to half a
    // second later.
    removed = true;
    leveledUp.Disconnect();
    currencyChanged.Disconnect();
    languageChanged.Disconnect();
    // The billboard object itself is not in the list: this component sits on it and runs the
    // routines.
    for (Engine::SceneObject* part : {destroyUIContainer, lockedGo, unlockedGo})
        if (part) StartRoutine(DestroyAfter(GetScene(), part, RandomRange(0.0f, 0.5f)));
}

}  // namespace Tallgrass::Presentation::Farm
