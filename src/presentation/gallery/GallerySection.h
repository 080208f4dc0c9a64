#pragma once

// One card of the gallery: a name (the card's object name, so scripts find it as
// "GalleryCanvas/Sections/<name>"), a title, and the function that fills the card's body.
// Sections live in their own files; Gallery.cpp lists them.

#include <functional>
#include <string>

#include "platform/render/Sprite.h"

namespace Tallgrass::Engine {
class Application;
class Scene;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Gallery {

struct GalleryContext {
    Engine::Application& app;
    Engine::Scene& scene;
    // A sprite by path (null when none).
    Engine::SpritePtr Sprite(const std::string& path) const;
};

struct GallerySection {
    std::string name;
    std::string title;
    std::function<void(Engine::SceneObject& body, GalleryContext& context)> build;
};

}  // namespace Tallgrass::Presentation::Gallery
