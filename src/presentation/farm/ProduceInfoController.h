#pragma once

#include <map>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
class TextRenderer;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

// A production's "+" amount: it rises over the pen for a second, shrinking and fading,
// then goes back to the pool of production texts.
class ProduceInfoController final : public Engine::Component {
public:
    static constexpr float Seconds = 1;
    static constexpr float Rise = 20;

    // Shows `amount` at the world point `position`.
    static void Produce(Engine::Vector3 position, double amount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::TextRenderer* text = nullptr;
    // Where the rise, the shrinking and the fading start and end.
    Engine::Vector3 fromScale, toScale;
    float fromHeight = 0;
    // Each pooled text's text component, looked up once.
    static std::map<const Engine::SceneObject*, Engine::TextRenderer*> textDict;
};

}  // namespace Tallgrass::Presentation::Farm
