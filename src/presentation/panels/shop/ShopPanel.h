#pragma once

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Panels {

class ShopUIController;

// The gem shop on its own canvas, between the HUD and the dim layer
// ("ShopPanel/shopContainer/..."), its confirmation on the panels' canvas
// ("Panels/approveUIContainer/...") and the two buttons that open it: "shopButtonGO" in
// the bottom bar and "topShopButtonGo" under the gems.
ShopUIController& BuildShopPanel(const Hud::HudParts& hud, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
