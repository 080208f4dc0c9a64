#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Template.h"

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Panels::ShopCards {

// The cards of the shop's sections, one template a card kind; each copy shows one
// product and has its buy button "btnPurchase" with the price ("txtProductPrice").
inline constexpr Engine::Vector2 SmallCardSize{300, 440};
inline constexpr Engine::Vector2 OfferCardSize{940, 320};
inline constexpr Engine::Vector2 BundleCardSize{940, 290};

Engine::Template MultiplierCard(const Engine::SpriteLibrary& sprites);
Engine::Template TimeJumpCard(const Engine::SpriteLibrary& sprites);
Engine::Template SpecialOfferCard(const Engine::SpriteLibrary& sprites);
Engine::Template GemBundleCard(const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels::ShopCards
