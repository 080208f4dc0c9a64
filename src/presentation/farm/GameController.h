#pragma once

#include <memory>
#include <optional>

#include "core/Event.h"
#include "core/IService.h"
#include "core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Template.h"
#include "presentation/session/IGameViewBinder.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Presentation::Farm {

// The farm scene's root: it binds each area view and billboard to its environment and
// each pen to its generator once the game has loaded (replanting the planted animals
// through their pens), and holds what the pens share: the animal templates, the pools
// of confetti and production texts, and the random source of the animals' wandering,
// apart from the game's own so that the look of the farm never changes its chances.
class GameController final : public Engine::Component, public Session::IGameViewBinder {
public:
    static constexpr const char* AnimalTemplatePath = "Prefabs/GeneratorPrefabs/";
    static constexpr const char* FallbackAnimalTemplate = "Prefabs/GeneratorPrefabs/Home/Dog";

    explicit GameController(std::uint64_t wanderSeed = 20261223);

    // The game, once bound.
    Models::Game* Game = nullptr;

    Engine::SceneObject* envsContainer = nullptr;
    // The billboards sit in the areas themselves, each at its area's edge.
    Engine::SceneObject* envsUIContainer = nullptr;
    Engine::Template plantVfxTemplate;
    Engine::SceneObject* preloadedPlantVfxContainer = nullptr;
    Engine::Template produceInfoTemplate;
    Engine::SceneObject* produceInfoContainer = nullptr;
    Engine::TemplateLibrary animalTemplates;

    IRandom& WanderRandom() { return wanderRandom; }
    Engine::ObjectPool& PlantVfxPool();
    Engine::ObjectPool& ProduceInfoPool();

    void BindViews(Models::Game& game) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnvironmentsCreated();

    SeededRandom wanderRandom;
    std::optional<Engine::ObjectPool> plantVfxPool;
    std::optional<Engine::ObjectPool> produceInfoPool;
    ScopedConnection environmentsCreated;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Farm
