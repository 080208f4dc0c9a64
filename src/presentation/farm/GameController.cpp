/*
 * Pairs the scene's views with the game's models by position: the n-th environment view takes the
 * n-th environment, and the n-th pen inside it the n-th generator. Awake registers this object as
 * a service and listens for EnvironmentsCreated, which hands over environment pointers alone;
 * BindViews sets them again and also fills billboards and pens and replants. The two pools are
 * built on first request from templates held here, so a template must be set before its pool is
 * asked for.
 */
#include "presentation/farm/GameController.h"

#include <vector>

#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/EnvironmentController.h"
#include "presentation/farm/EnvironmentUIController.h"
#include "presentation/farm/GeneratorController.h"

namespace Tallgrass::Presentation::Farm {
namespace {

// The components of one kind on the direct children of `container`, in scene order.
template <typename T>
std::vector<T*> ChildComponents(const Engine::SceneObject* container) {
    // Children without a T are skipped, so an index in the result counts matching children and is
    // not the child's own index. A null container gives an empty list.
    std::vector<T*> found;
    if (!container) return found;
    for (const auto& child : container->Children())
        if (T* component = child->GetComponent<T>()) found.push_back(component);
    return found;
}

}  // namespace

GameController::GameController(std::uint64_t wanderSeed) : wanderRandom(wanderSeed) {}

void GameController::Awake() {
    Servarium::Register<GameController>(this);
    Servarium::Register<Session::IGameViewBinder>(this);
    registered = true;
    environmentsCreated = Models::Game::EnvironmentsCreated.Subscribe([this](Models::EnvironmentList&) {
        OnEnvironmentsCreated();
    });
}

void GameController::OnDestroy() {
    // The handler captures `this`, so it is cut off first, whether or not Awake registered the
    // services.
    environmentsCreated.Disconnect();
    if (!registered) return;
    Servarium::Unregister<Session::IGameViewBinder>(this);
    Servarium::Unregister<GameController>(this);
    registered = false;
}

Engine::ObjectPool& GameController::PlantVfxPool() {
    if (!plantVfxPool) plantVfxPool.emplace(GetScene(), plantVfxTemplate);
    return *plantVfxPool;
}

Engine::ObjectPool& GameController::ProduceInfoPool() {
    if (!produceInfoPool) produceInfoPool.emplace(GetScene(), produceInfoTemplate);
    return *produceInfoPool;
}

// Unlike BindViews, which stops at the shorter list, this assigns nothing when the counts differ:
// 5 views for 4 environments log the error and keep their old pointers.
void GameController::OnEnvironmentsCreated() {
    auto* game = Servarium::RequestIfRegistered<Models::Game>();
    if (!game) return;
    const auto views = ChildComponents<EnvironmentController>(envsContainer);
    auto& environments = game->Environments();
    if (views.size() != environments.size()) {
        Log::Error("Environments Length does not match with controllers Length!");
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->environment = environments[i].get();
}

void GameController::BindViews(Models::Game& game) {
    Game = &game;
    if (preloadedPlantVfxContainer) PlantVfxPool().Seed(*preloadedPlantVfxContainer);
    const auto views = ChildComponents<EnvironmentController>(envsContainer);
    // Runs parallel to `views`: a view without a billboard leaves a null entry, so that later
    // billboards keep their index.
    std::vector<EnvironmentUIController*> billboards;
    for (EnvironmentController* view : views)
        billboards.push_back(view->Object().GetComponentInChildren<EnvironmentUIController>(true));
    auto& environments = game.Environments();
    for (std::size_t i = 0; i < environments.size() && i < views.size(); ++i) {
        Models::Environment& environment = *environments[i];
        views[i]->environment = &environment;
        if (billboards[i]) billboards[i]->Setup(environment);
        const auto pens = ChildComponents<GeneratorController>(&views[i]->Object());
        auto& generators = environment.generatorBases;
        for (std::size_t j = 0; j < generators.size() && j < pens.size(); ++j) {
            auto* generator = dynamic_cast<Models::Generator*>(generators[j].get());
            // Skipping still advances j, so the pens after this one stay matched to their own
            // generators.
            if (!generator) continue;
            // Must come before SetGeneratorBase, because OnSetGenerator builds the animal's
            // template path from the environment's name.
            generator->Environment = &environment;
            pens[j]->SetGeneratorBase(generator);
            // The pen has to be bound by now: OnPlanted ignores a planting while its generatorBase
            // is null. It also hears plantings only once its Start has subscribed.
            if (generator->IsPlanted) game.PlantGenerator(*generator, true);
        }
    }
}

}  // namespace Tallgrass::Presentation::Farm
