#pragma once

#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The banner over the upgrade panel's pages: the picture of the area whose page is in
// view, on a strip of the picture's own colour, with the area's name.
class HeaderComponent final : public Engine::Component {
public:
    static constexpr const char* HeaderSpritesFolder = "Images/UI/Upgrade_Panel/1x/Headers/";

    Engine::Image* banner = nullptr;
    // The strip behind the banner and the name on it.
    Engine::Image* backdrop = nullptr;
    Engine::Text* txtEnvironmentName = nullptr;

    void Setup(const std::string& envName);

private:
    // Looked up the first time an area is shown; a missing sprite is remembered as none.
    std::map<std::string, Engine::SpritePtr> envToHeaderSprite;
};

}  // namespace Tallgrass::Presentation::Panels
