/*
 * Shows the side-booster offers, opens their info panel and puts up the countdowns of running
 * boosters. An offer goes from ShowButton through a click to OpenInfoPanel, and CloseInfoPanel
 * ends it, whether the video paid, failed or was declined. The end goes to the vehicle, or to the
 * button-only spawner when the type has no vehicle. Countdowns come separately, from the boosters'
 * state changes and from a loaded game. Buttons and countdowns are pooled copies, named after
 * their type while in use.
 */
#include "presentation/vehicles/SideBoosterUIController.h"

#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/diagnostics/SpriteController.h"
#include "presentation/vehicles/NonAgentSideBoosterSpawner.h"
#include "presentation/vehicles/SideBoosterAgentBase.h"
#include "presentation/vehicles/SideBoosterInfoPanelContainer.h"
#include "presentation/vehicles/SideBoosterSpawnerManager.h"
#include "presentation/vehicles/SideBoosterUsageUIContainer.h"
#include "services/analytics/Analytics.h"

namespace Tallgrass::Presentation::Vehicles {

using Helpers::Analytics::Analytics;
using Models::Boosters::BoosterState;
using Models::Boosters::SideBoosterBase;
using Models::SpriteController;

namespace {

void LogCustom(const std::string& eventName) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogCustom(eventName);
}

// A pooled copy goes where the layout of its parent puts it.
void PlaceUnderParent(Engine::SceneObject& copy) {
    copy.GetTransform().localPosition = {};
    copy.GetTransform().localRotation = {};
}

// Null both when the scene has no spawner manager and when the type has no vehicle; the callers
// then turn to the button-only spawner.
SideBoosterAgentBase* VehicleOf(const std::string& type) {
    auto* spawner = Servarium::RequestIfRegistered<SideBoosterSpawnerManager>();
    return spawner ? spawner->AgentOf(type) : nullptr;
}

}  // namespace

void SideBoosterUIController::Awake() {
    Servarium::Register<SideBoosterUIController>(this);
    registered = true;
    // From the scene's start, as the first return to the app may come at any time.
    timeAway = std::make_unique<SideBoosterTimeAway>();
}

void SideBoosterUIController::OnDestroy() {
    // Both handlers capture `this`, so they are disconnected before the controller goes.
    stateChanged.Disconnect();
    gameLoaded.Disconnect();
    timeAway.reset();
    if (registered) Servarium::Unregister<SideBoosterUIController>(this);
    registered = false;
}

void SideBoosterUIController::Start() {
    if (sideBoosterInfoPanelContainer) container = &sideBoosterInfoPanelContainer->Object();
    if (boostButtonParentTransform) {
        buttonPool.emplace(GetScene(), boostButtonTemplate);
        // Hands the pool the copies made under this parent with the HUD, so that they are used
        // before new ones are made.
        buttonPool->Seed(*boostButtonParentTransform);
    }
    if (boostUsageContainerParent) {
        usagePool.emplace(GetScene(), boostUsageContainerTemplate);
        usagePool->Seed(*boostUsageContainerParent);
    }
    type2buttonGOMap.clear();
    spareButtonEntries.clear();
    // May be null in a scene without a game; countdowns are then skipped, while the offer buttons
    // still work.
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    stateChanged = SideBoosterBase::StateChanged.Subscribe(
        [this](const std::string& type, BoosterState state) { OnStateChanged(type, state); });
    gameLoaded = Models::GameBase::GameLoaded.Subscribe([this] { OnGameLoaded(); });
}

void SideBoosterUIController::ShowButton(const std::string& type) {
    // Without a button parent there is no pool, and offers have no buttons.
    if (!buttonPool) return;
    Engine::SceneObject& button = buttonPool->Spawn(boostButtonParentTransform->GetTransform().Position(), {},
                                                    boostButtonParentTransform, false);
    PlaceUnderParent(button);
    // The name is more than a label: the click handler below reads it to know which offer to open.
    button.SetName(type);
    if (Engine::SceneObject* icon = button.Find("Face/Icon"))
        if (auto* image = icon->GetComponent<Engine::Image>()) image->sprite = SpriteController::GetSprite(type, "");
    // A pooled button is wired once: it opens the offer it is named after, and keeps its
    // name while the offer shows (hidden, it is renamed and cannot be clicked).
    if (auto* clickable = button.GetComponent<Engine::Button>(); clickable && clickable->onClick.ListenerCount() == 0)
        clickable->onClick.AddListener([this, &button] { OpenInfoPanel(std::string(button.Name())); });
    // Entries of hidden offers are reused, so offers coming and going allocate nothing once
    // as many have shown at once as ever will.
    if (!spareButtonEntries.empty() && !type2buttonGOMap.contains(type)) {
        // A map node taken out with extract may have its key changed, so it goes back in under the
        // new type without an allocation. The check above matters: inserting a node whose key is
        // already there would fail, and the spare would be lost. Its old button pointer is
        // replaced just below.
        spareButtonEntries.back().key() = type;
        type2buttonGOMap.insert(std::move(spareButtonEntries.back()));
        spareButtonEntries.pop_back();
    }
    type2buttonGOMap[type] = &button;
    // Room to keep every entry when all are hidden, made while a new one is being made.
    if (spareButtonEntries.capacity() < type2buttonGOMap.size() + spareButtonEntries.size())
        spareButtonEntries.reserve(type2buttonGOMap.size() + spareButtonEntries.size());
    // Turned on last, when the name, icon, click handler and map entry are all set.
    button.SetActive(true);
}

void SideBoosterUIController::HideButton(const std::string& type) {
    const auto found = type2buttonGOMap.find(type);
    if (found == type2buttonGOMap.end()) {
        Log::Error("SideBoosterUICont::HideButton -> This actually should not be happening???");
        return;
    }
    // Renamed, so that a path with the type names only the button that shows.
    found->second->SetName(FreeButtonName);
    if (buttonPool) buttonPool->Despawn(*found->second);
    // Keeps the node for a later ShowButton. The room was reserved there: with two offers showing
    // and one spare, the capacity is at least three, so hiding both does not grow the vector.
    spareButtonEntries.push_back(type2buttonGOMap.extract(found));
}

void SideBoosterUIController::OpenInfoPanel(const std::string& type) {
    std::shared_ptr<SideBoosterBase> booster = Models::Boosters::SideBoosterManager::GetSideBoosterOfType(type);
    if (!booster) return;  // the factory has said why
    // The callback shares ownership of the booster and copies the type, so the reward can still be
    // given when the video ends, whatever currSidebooster holds by then.
    auto completed = [this, booster, type] {
        booster->Use();
        LogCustom("reward_given:" + type);
        // Comes after Use, as closing ends the offer and lets the vehicle leave.
        CloseInfoPanel();
    };
    // A failed video gives nothing, yet it ends the offer just as a finished one does.
    auto failed = [this] { CloseInfoPanel(); };
    ShowPanel(AnimationCancelType::DontCancel);
    if (sideBoosterInfoPanelContainer)
        sideBoosterInfoPanelContainer->SetupUI(*booster, SpriteController::GetSprite(type, ArtSuffix),
                                               SpriteController::GetSprite(type, AdsSuffix), completed, failed);
    // Marks the offer as being looked at, on the vehicle or on the button-only spawner.
    HoldOffer(type);
    // CloseInfoPanel does nothing until this is set, and it takes the type of the offer to end
    // from here.
    currSidebooster = booster;
    LogCustom("panel_viewed:" + type);
}

void SideBoosterUIController::CloseInfoPanel() {
    // Makes a second close harmless, so an offer is not ended twice.
    if (!currSidebooster) return;  // nothing open
    EndOffer(currSidebooster->Type());
    HidePanel();
    // Reset last, because the type passed to EndOffer is read from this booster.
    currSidebooster.reset();
}

void SideBoosterUIController::HoldOffer(const std::string& type) {
    if (SideBoosterAgentBase* vehicle = VehicleOf(type)) {
        // Closing the panel does not clear this flag; the vehicle's ResetMission does, at the end
        // of the trip.
        vehicle->IsInteracting = true;
    } else if (auto* spawner = Servarium::RequestIfRegistered<Controllers::NonAgentSideBoosterSpawner>()) {
        spawner->SetInteractingSideBooster(type);
    }
}

void SideBoosterUIController::EndOffer(const std::string& type) {
    if (SideBoosterAgentBase* vehicle = VehicleOf(type)) {
        // This also hides the button, through HideButton, and lets a waiting vehicle drive on.
        vehicle->DeactivateInteractions();
    } else if (auto* spawner = Servarium::RequestIfRegistered<Controllers::NonAgentSideBoosterSpawner>()) {
        spawner->ResetSideBoosterState(type);
    }
}

void SideBoosterUIController::OnStateChanged(const std::string& type, BoosterState state) {
    if (state == BoosterState::Using) ShowCountdown(type);
}

void SideBoosterUIController::OnGameLoaded() {
    if (!gameBase) return;
    // Boosters already on a loaded game's list get their countdowns here, without waiting for a
    // state change.
    for (const auto& booster : gameBase->SideBoosters) ShowCountdown(booster->Type());
}

void SideBoosterUIController::ShowCountdown(const std::string& type) {
    if (!usagePool || !gameBase) return;
    const auto running = gameBase->SideBoosterDict.find(type);
    // The type may have no entry, or an entry with no booster; neither gets a countdown.
    if (running == gameBase->SideBoosterDict.end() || !running->second) return;
    // Takes shared ownership for the display and filters by kind: the cast gives null for a
    // booster that is not timed, so that one shows no countdown.
    auto timed = std::dynamic_pointer_cast<Models::Boosters::TimedSideBoost>(running->second->shared_from_this());
    if (!timed) return;
    Engine::SceneObject& display = usagePool->Spawn(boostUsageContainerParent->GetTransform().Position(), {},
                                                     boostUsageContainerParent, false);
    PlaceUnderParent(display);
    display.SetName(type);
    display.SetActive(true);
    if (auto* usage = display.GetComponent<SideBoosterUsageUIContainer>()) {
        // Points into this controller's own member, so the display must not use it after the
        // controller is gone.
        usage->pool = &*usagePool;
        usage->SetSideBooster(std::move(timed));
        usage->SetIcon(SpriteController::GetSprite(type, ""));
    }
}

}  // namespace Tallgrass::Presentation::Vehicles
