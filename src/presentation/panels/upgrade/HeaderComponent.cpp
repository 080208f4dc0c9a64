/*
 * Puts an area's picture, colour and name on the header, keeping each sprite it has looked up by
 * area name.
 */
#include "presentation/panels/upgrade/HeaderComponent.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/widgets/SpriteLookup.h"

namespace Tallgrass::Presentation::Panels {

void HeaderComponent::Setup(const std::string& envName) {
    auto it = envToHeaderSprite.find(envName);
    if (it == envToHeaderSprite.end())
        it = envToHeaderSprite.emplace(envName, Widgets::SpriteLookup::Find(HeaderSpritesFolder + envName)).first;
    const Engine::SpritePtr& sprite = it->second;
    if (banner) banner->sprite = sprite;
    // Without a sprite, or with a fully transparent background colour, the strip keeps the colour
    // it had.
    if (backdrop && sprite && sprite->background.a > 0) backdrop->color = sprite->background;
    if (txtEnvironmentName) txtEnvironmentName->text = envName;
}

}  // namespace Tallgrass::Presentation::Panels
