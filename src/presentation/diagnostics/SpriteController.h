#pragma once

#include <map>
#include <string>

#include "platform/render/Sprite.h"

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Models {

// The icons of the side-booster buttons and the settings panel, by sprite name.
class SpriteController {
public:
    static constexpr const char* SideBoostButtonIconPath = "Images/UI/SideBoosters";
    static constexpr const char* SettingsButtonsIconPath = "Images/UI/Settings/1x";

    // Reads every sprite of both icon folders; the scene calls it once at start, before
    // any panel asks for an icon.
    static void Load(const Engine::SpriteLibrary& sprites);

    // The sprite named `name` + `type`, else the folder's "default" + `type`.
    static Engine::SpritePtr GetSprite(const std::string& name, const std::string& type);

private:
    static std::map<std::string, Engine::SpritePtr>& name2SpriteMap();
};

}  // namespace Tallgrass::Models
