#pragma once

#include <functional>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine
namespace Tallgrass::Models::Boosters {
class SideBoosterBase;
}
namespace Tallgrass::Services::Ads {
class RewardedAdsButton;
}

namespace Tallgrass::Presentation::Vehicles {

// The parts of an offer's info panel: its art, texts and video button.
class SideBoosterInfoPanelContainer final : public Engine::Component {
public:
    Engine::Image* imgBoosterArt = nullptr;
    // The offer's own name in the player's language, over the booster's texts.
    Engine::Text* txtTitle = nullptr;
    Engine::Text* txtName = nullptr;
    Engine::Text* txtDescription = nullptr;
    Engine::Text* txtInfo = nullptr;
    Services::Ads::RewardedAdsButton* btnAds = nullptr;
    Engine::Image* imgAdsBtnArt = nullptr;

    // Readies the booster (an instant one draws its reward now, so the text and the
    // payment agree) and shows it; the video button then runs `completed` or `failed`.
    void SetupUI(Models::Boosters::SideBoosterBase& booster, Engine::SpritePtr art, Engine::SpritePtr adsArt,
                 std::function<void()> completed, std::function<void()> failed);
};

}  // namespace Tallgrass::Presentation::Vehicles
