#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Button;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Ads {

class LocalAdProvider;

// Our provider's videos on screen: a full-screen overlay while a video runs, with its
// countdown, a skip control while it counts and a close control once it is over. It
// also drives the provider with the frames.
class AdVideoOverlay : public Engine::Component {
public:
    explicit AdVideoOverlay(LocalAdProvider& adProvider) : provider(adProvider) {}

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void Refresh();

    LocalAdProvider& provider;
    Engine::SceneObject* screen = nullptr;
    Engine::Text* countdown = nullptr;
    Engine::Button* skip = nullptr;
    Engine::Button* close = nullptr;
};

}  // namespace Tallgrass::Services::Ads
