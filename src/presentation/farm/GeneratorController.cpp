/*
 * Drives one pen from two sides, model events and touch. Binding picks the animal template, and
 * Start listens to the planting event that all pens share; the pen's own planting then replaces
 * that subscription with ones for production and upgrades. Planting and upgrading create no animal
 * themselves: they set numberOfGeneratorsToCreate, and Update works it off one animal at a time.
 * The herd wanted is therefore the created count plus the pending count.
 */
#include "presentation/farm/GeneratorController.h"

#include <cmath>

#include "core/Servarium.h"
#include "economy/Environment.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "presentation/farm/ConfettiBurst.h"
#include "presentation/farm/GameController.h"
#include "presentation/farm/ProduceInfoController.h"
#include "presentation/farm/RandomMovement.h"
#include "presentation/touch/CameraController.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Presentation::Farm {
namespace {

// How long a burst stays under its pen before its copy goes back to the pool.
constexpr float ConfettiSeconds = 5;

// The coroutine keeps references, not copies, across the wait, so both the confetti object and the
// root must outlive it. The copy was spawned under the pen; moving it back to the shared container
// detaches it from that pen before another one uses it.
Engine::Routine ReturnConfetti(Engine::SceneObject& copy, GameController& root) {
    co_await Engine::WaitSeconds(ConfettiSeconds);
    root.PlantVfxPool().Despawn(copy);
    copy.SetParent(root.preloadedPlantVfxContainer, false);
}

}  // namespace

// One animal at level 1, and one more for each full step of levels. With maxLevel 26 and capacity
// 5 the step is 25 / 5 = 5: level 5 gives floor(0.8) + 1 = 1, level 6 gives 2, and level 26 gives
// 6, one above the capacity. maxLevel must be above 1, since a step of zero would be the divisor.
int GeneratorController::HerdSize(int level, int maxLevel, float capacity) {
    const float step = static_cast<float>(maxLevel - 1) / capacity;
    return static_cast<int>(std::floor(static_cast<float>(level - 1) / step)) + 1;
}

void GeneratorController::OnSetGenerator() {
    generator = dynamic_cast<Models::Generator*>(generatorBase);
    auto* root = Servarium::RequestIfRegistered<GameController>();
    if (!root || !generator) return;
    const std::string environment = generator->Environment ? generator->Environment->Name() : "";
    // The path has the form "Prefabs/GeneratorPrefabs/Home/Dog": environment, then generator. If
    // neither this nor the fallback is found, the template stays null and CreateAnimal makes
    // nothing.
    generatorTemplate = root->animalTemplates.Find(GameController::AnimalTemplatePath + environment + "/" + generator->Name());
    if (!generatorTemplate) generatorTemplate = root->animalTemplates.Find(GameController::FallbackAnimalTemplate);
}

void GeneratorController::Start() {
    cameraController = Servarium::RequestIfRegistered<Touch::CameraController>();
    _renderer = Object().GetComponentInChildren<Engine::Renderer>();
    planted = Models::Game::GeneratorPlanted.Subscribe(
        [this](Models::GeneratorBase& plantedGenerator, bool isLoaded) { OnPlanted(plantedGenerator, isLoaded); });
}

void GeneratorController::OnDestroy() {
    planted.Disconnect();
    produced.Disconnect();
    upgraded.Disconnect();
}

void GeneratorController::OnPlanted(Models::GeneratorBase& plantedGenerator, bool isLoaded) {
    // The event is static, so a pen also hears the plantings of other pens and picks out its own
    // by identifier.
    if (!generatorBase || plantedGenerator.GetIdentifier() != generatorBase->GetIdentifier()) return;
    produced = generatorBase->Produced.Subscribe([this](Models::GeneratorBase&) { OnProduced(); });
    upgraded = generatorBase->Upgraded.Subscribe([this](Models::GeneratorBase&) { OnUpgraded(); });
    // A pen is planted once; dropping this subscription keeps a later event from resetting the
    // count below while animals already stand in the pen.
    planted.Disconnect();
    // No animal exists yet, so the whole herd is pending: level 11 of 26 with capacity 5 asks for
    // 3.
    numberOfGeneratorsToCreate = HerdSize(generatorBase->Level(), generatorBase->MaxLevel(), maxCapacity);
    if (generator) generator->TrySetMaxUpgradeCost();
    // A planting restored from a loaded game gets its herd but no confetti or sound.
    if (isLoaded) return;
    BurstConfetti();
}

void GeneratorController::BurstConfetti() {
    auto* root = Servarium::RequestIfRegistered<GameController>();
    if (!root || !navigationObjectMeshRenderer) return;
    const Engine::Vector3 centre = navigationObjectMeshRenderer->GetTransform().Position();
    Engine::SceneObject& confetti =
        root->PlantVfxPool().Spawn(centre, root->plantVfxTemplate.localRotation, &Object(), false);
    confetti.SetName("Confetti");
    confetti.SetActive(true);
    if (auto* burst = confetti.GetComponent<ConfettiBurst>()) burst->Play();
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::Confetti);
    StartRoutine(ReturnConfetti(confetti, *root));
}

void GeneratorController::OnTouchEnded(Engine::Vector2 /*screenPos*/) {
    // A finger that lifts at the end of a swipe or a zoom is not a tap.
    if (cameraController && (cameraController->IsSwiping || cameraController->IsZooming)) return;
    if (!generator) return;
    if (generator->IsPlanted) {
        generator->Click();
        Clicked.Raise(*this);
    } else {
        PlantClick.Raise(*this);
    }
}

void GeneratorController::OnUpgraded() {
    // Replaces the pending count instead of adding to it, so animals still waiting are not counted
    // twice: a herd of 4 with 2 created leaves 2, even if 1 was already pending. At zero or below
    // Update creates nothing, and no animal is taken away.
    numberOfGeneratorsToCreate =
        HerdSize(generatorBase->Level(), generatorBase->MaxLevel(), maxCapacity) - numberOfCreatedGenerators;
    if (generator) generator->TrySetMaxUpgradeCost();
}

void GeneratorController::OnProduced() {
    const Engine::Camera* camera = GetScene().MainCamera();
    // A pen off screen spends no pooled text on its production.
    if (!_renderer || !camera || !_renderer->IsVisibleFrom(*camera) || !producePosTransform) return;
    ProduceInfoController::Produce(producePosTransform->Position(), generatorBase->IncomePerProductionGlobal());
}

// The wait keeps running down while nothing is pending, so the first animal after a quiet spell
// comes on the next update and the following ones maxWaitingTime apart. The wait is set afresh,
// not added to, so one long frame still yields a single animal.
void GeneratorController::Update(float deltaTime) {
    currentWaitingTime -= deltaTime;
    if (currentWaitingTime > 0 || !generatorBase || numberOfGeneratorsToCreate <= 0) return;
    currentWaitingTime = maxWaitingTime;
    CreateAnimal();
}

void GeneratorController::CreateAnimal() {
    if (!generatorTemplate || !agentsParent) return;
    Engine::SceneObject& animal = Engine::Instantiate(*generatorTemplate, GetScene(), agentsParent);
    animal.SetName("Animal" + std::to_string(numberOfCreatedGenerators + 1));
    animal.GetTransform().SetPosition(agentsParent->GetTransform().Position());
    // RandomMovement::Start measures the pen from this renderer, so it must be set before that
    // runs.
    if (auto* movement = animal.GetComponent<RandomMovement>()) movement->NavigationMapMeshRenderer = navigationObjectMeshRenderer;
    numberOfGeneratorsToCreate -= 1;
    numberOfCreatedGenerators += 1;
}

}  // namespace Tallgrass::Presentation::Farm
