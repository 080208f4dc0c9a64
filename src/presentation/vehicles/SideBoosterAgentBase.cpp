/*
 * Holds what a visiting vehicle's trip has in common: ticking the state machine, turning the offer
 * on and off, and ending the trip. The button, the sparkles and isInteractionActive change
 * together, and a tap opens the offer only while that flag is set. Services are looked up at each
 * use, except the camera controller, which Start keeps, and a missing one is skipped.
 */
#include "presentation/vehicles/SideBoosterAgentBase.h"

#include "boosters/SideBoosterBase.h"
#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "presentation/touch/CameraController.h"
#include "presentation/vehicles/SideBoosterSpawnerManager.h"
#include "presentation/vehicles/SideBoosterUIController.h"
#include "presentation/vehicles/SparkleIndicator.h"

namespace Tallgrass::Presentation::Vehicles {

// Until the spawner manager has set SideBooster, the type key comes from the scene's own setting.
const std::string& SideBoosterAgentBase::Type() const { return SideBooster ? SideBooster->Type() : SideBoosterType; }

void SideBoosterAgentBase::Awake() { stateMachine = std::make_unique<Helpers::StateMachine::StateMachine>(); }

void SideBoosterAgentBase::Start() { cameraController = Servarium::RequestIfRegistered<Touch::CameraController>(); }

void SideBoosterAgentBase::Update(float deltaTime) { stateMachine->Tick(deltaTime); }

void SideBoosterAgentBase::ActivateInteractions() {
    isInteractionActive = true;
    if (auto* ui = Servarium::RequestIfRegistered<SideBoosterUIController>()) ui->ShowButton(Type());
    if (indicatorParticleSystem) {
        indicatorParticleSystem->Object().SetActive(true);
        indicatorParticleSystem->Play();
    }
}

void SideBoosterAgentBase::DeactivateInteractions() {
    isInteractionActive = false;
    if (auto* ui = Servarium::RequestIfRegistered<SideBoosterUIController>()) ui->HideButton(Type());
    if (indicatorParticleSystem) {
        indicatorParticleSystem->Pause();
        indicatorParticleSystem->Object().SetActive(false);
    }
}

void SideBoosterAgentBase::ResetMission() {
    // Needs initialState, which the derived class sets in its Awake after the base has made the
    // machine.
    stateMachine->SetState(*initialState);
    IsInteracting = false;
    Object().SetActive(false);
    // The vehicle is inactive from here on, so the spawner has to count down to the next visit and
    // wake it.
    if (auto* spawner = Servarium::RequestIfRegistered<SideBoosterSpawnerManager>())
        spawner->ResetSpawnTime(Type(), SideBoosterSpawnerManager::NextSpawnMin, SideBoosterSpawnerManager::NextSpawnMax);
}

void SideBoosterAgentBase::OnTouchEnded(Engine::Vector2 /*screenPos*/) {
    // The lift that ends a drag or a pinch of the camera is no tap.
    if (cameraController && (cameraController->IsSwiping || cameraController->IsZooming)) return;
    if (!isInteractionActive) return;
    if (auto* ui = Servarium::RequestIfRegistered<SideBoosterUIController>()) ui->OpenInfoPanel(Type());
}

}  // namespace Tallgrass::Presentation::Vehicles
