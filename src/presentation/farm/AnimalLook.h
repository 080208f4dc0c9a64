#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Animator;
class NavigationAgent;
class Transform;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

// How a wandering animal shows its walk: its body bobs while "move" is on (unless the
// player has motion reduced) and turns to face the way it walks (the pictures look left;
// walking right shows them mirrored). Resting, it stands still where it stopped.
class AnimalLook : public Engine::Component {
public:
    static constexpr float BobHeight = 0.7f;
    static constexpr float BobsPerSecond = 2.6f;

    Engine::Transform* body = nullptr;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    Engine::Animator* animator = nullptr;
    Engine::NavigationAgent* agent = nullptr;
    float phase = 0;
};

}  // namespace Tallgrass::Presentation::Farm
