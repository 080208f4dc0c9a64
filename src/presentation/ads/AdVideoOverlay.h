#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Button;
class SceneObject;
class Text;
class TouchManager;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Ads {

class LocalAdProvider;

// Our provider's videos on screen: a full-screen overlay while a video runs, with its
// countdown, a skip control while it counts and a close control once it is over (the
// back key closes it too). It also drives the provider with the frames.
class AdVideoOverlay : public Engine::Component {
public:
    explicit AdVideoOverlay(LocalAdProvider& adProvider) : provider(adProvider) {}

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Refresh();
    void OnBackKey(Engine::TouchManager& touches);

    LocalAdProvider& provider;
    Engine::SceneObject* screen = nullptr;
    Engine::Text* countdown = nullptr;
    Engine::Button* skip = nullptr;
    Engine::Button* close = nullptr;
    ScopedConnection backKey;
};

}  // namespace Tallgrass::Services::Ads
