/*
 * Hands out sprites by path from a library it borrows and does not own. Awake puts the component
 * in the service registry, the static Find reaches it there, and OnDestroy takes it out again.
 */
#include "presentation/widgets/SpriteLookup.h"

#include "core/Servarium.h"
#include "platform/render/SpriteLibrary.h"

namespace Tallgrass::Presentation::Widgets {

Engine::SpritePtr SpriteLookup::Get(const std::string& path) const { return library.GetSprite(path); }

std::vector<Engine::SpritePtr> SpriteLookup::InFolder(const std::string& folder) const {
    return library.GetSpritesInFolder(folder);
}

Engine::SpritePtr SpriteLookup::Find(const std::string& path) {
    auto* lookup = Servarium::RequestIfRegistered<SpriteLookup>();
    return lookup ? lookup->Get(path) : nullptr;
}

void SpriteLookup::Awake() {
    Servarium::Register<SpriteLookup>(this);
    registered = true;
}

void SpriteLookup::OnDestroy() {
    // An object destroyed before its Awake has nothing to unregister.
    if (registered) Servarium::Unregister<SpriteLookup>(this);
    registered = false;
}

}  // namespace Tallgrass::Presentation::Widgets
