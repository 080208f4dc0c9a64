#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass {
class IRandom;
}

namespace Tallgrass::Engine {
class Animator;
class NavigationAgent;
class ShapeRenderer;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

// Lets an animal wander inside its pen: it walks to a random point of the pen, rests
// 5 to 10 s, and walks on. The first walk starts on its first frame.
class RandomMovement : public Engine::Component {
public:
    static constexpr float timeForNewPathMin = 5;
    static constexpr float timeForNewPathMax = 10;

    explicit RandomMovement(IRandom& source) : random(source) {}

    // The pen's ground; set by the view that creates the animal.
    const Engine::ShapeRenderer* NavigationMapMeshRenderer = nullptr;

    bool IsWalking() const { return isDestinationSet; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    IRandom& random;
    Engine::NavigationAgent* navMeshAgent = nullptr;
    Engine::Animator* animator = nullptr;
    float timer = 0;
    bool isDestinationSet = false;
    float xBounds = 0;
    float zBounds = 0;
};

}  // namespace Tallgrass::Presentation::Farm
