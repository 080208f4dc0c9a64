#pragma once

namespace Tallgrass::Engine {
class Scene;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Ads {

// The scene's ads: an "Ads" object holding our ad provider (registered as the
// IAdProvider while the object lives), its video overlay and the ad service. The
// network reachability is the registered one, else the system's.
Engine::SceneObject& BuildAds(Engine::Scene& scene);

}  // namespace Tallgrass::Services::Ads
