#pragma once

#include <string>
#include <vector>

#include "core/IService.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Widgets {

// The scene's sprites by resource path, for components that pick a picture by name
// while the game runs (a billboard's background, an animal's portrait). Registered
// while the scene lives.
class SpriteLookup final : public Engine::Component, public IService {
public:
    explicit SpriteLookup(const Engine::SpriteLibrary& sprites) : library(sprites) {}

    Engine::SpritePtr Get(const std::string& path) const;
    // Every sprite of a folder ("Images/UI/Generators/1x/"), sorted by name.
    std::vector<Engine::SpritePtr> InFolder(const std::string& folder) const;
    // The registered lookup's sprite, or none when the scene has no lookup.
    static Engine::SpritePtr Find(const std::string& path);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Engine::SpriteLibrary& library;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Widgets
