#pragma once

#include "core/Event.h"
#include "presentation/farm/GeneratorControllerBase.h"

namespace Tallgrass::Models {
class Generator;
}

namespace Tallgrass::Engine {
class Renderer;
class SceneObject;
class ShapeRenderer;
class Transform;
struct Template;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Touch {
class CameraController;
}

namespace Tallgrass::Presentation::Farm {

// A pen of the farm: the herd of its animal, which grows with the generator's level one
// animal a second and wanders in the pen; confetti when the animal is planted; the
// rising "+" amount of every production while the pen is on screen; a tap produces, or
// asks for the plant panel while the pen is empty.
class GeneratorController final : public GeneratorControllerBase {
public:
    // An empty pen was tapped.
    static inline StaticEvent<GeneratorController&> PlantClick;

    // The size of the herd for a generator at `level` of `maxLevel`.
    static int HerdSize(int level, int maxLevel, float capacity);

    Engine::SceneObject* agentsParent = nullptr;
    Engine::Transform* producePosTransform = nullptr;
    // Where the animals walk, and where the confetti bursts (its centre).
    const Engine::ShapeRenderer* navigationObjectMeshRenderer = nullptr;
    float maxCapacity = 5;
    float maxWaitingTime = 1;

    Models::Generator* Generator() const { return generator; }
    int CreatedAnimals() const { return numberOfCreatedGenerators; }

    void OnTouchEnded(Engine::Vector2 screenPos) override;

protected:
    void OnSetGenerator() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnPlanted(Models::GeneratorBase& planted, bool isLoaded);
    void OnUpgraded();
    void OnProduced();
    void BurstConfetti();
    void CreateAnimal();

    const Engine::Template* generatorTemplate = nullptr;
    Touch::CameraController* cameraController = nullptr;
    const Engine::Renderer* _renderer = nullptr;
    Models::Generator* generator = nullptr;
    int numberOfGeneratorsToCreate = 0;
    int numberOfCreatedGenerators = 0;
    float currentWaitingTime = 0;
    ScopedConnection planted;
    ScopedConnection produced;
    ScopedConnection upgraded;
};

}  // namespace Tallgrass::Presentation::Farm
