/*
 * Fills one shared map from two icon folders and looks icons up by name and type joined together.
 * Load has to run before the first lookup, and again after a static reset, since the reset empties
 * the map. While the map is empty, lookups give null.
 */
#include "presentation/diagnostics/SpriteController.h"

#include "core/StaticState.h"
#include "platform/render/SpriteLibrary.h"

namespace Tallgrass::Models {

std::map<std::string, Engine::SpritePtr>& SpriteController::name2SpriteMap() {
    static std::map<std::string, Engine::SpritePtr> sprites;
    // A static initialiser runs once, so the reset is registered a single time however often the
    // map is asked for.
    static const bool resettable = (StaticState::RegisterReset([] { sprites.clear(); }), true);
    (void)resettable;
    return sprites;
}

void SpriteController::Load(const Engine::SpriteLibrary& sprites) {
    auto& map = name2SpriteMap();
    // Both folders share the map, so a settings sprite replaces a side-booster one of the same
    // name.
    for (const char* folder : {SideBoostButtonIconPath, SettingsButtonsIconPath})
        for (const Engine::SpritePtr& sprite : sprites.GetSpritesInFolder(folder))
            if (sprite) map[sprite->name] = sprite;
}

Engine::SpritePtr SpriteController::GetSprite(const std::string& name, const std::string& type) {
    const auto& map = name2SpriteMap();
    // For "Gold" and "Icon" this tries "GoldIcon", then "defaultIcon".
    if (auto it = map.find(name + type); it != map.end()) return it->second;
    if (auto it = map.find("default" + type); it != map.end()) return it->second;
    return nullptr;
}

}  // namespace Tallgrass::Models
