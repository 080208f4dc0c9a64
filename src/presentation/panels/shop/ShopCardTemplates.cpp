/*
 * Builds the four kinds of shop card in code. Each template pairs a name with a builder that puts
 * the face and the card component on the given root, then adds texts, pictures and the buy button
 * and hands their pointers to the component. The texts that depend on the product start empty here
 * and are filled later through SetProduct. The component has to be added before BuyButton is
 * called, because the button's listener refers to it.
 */
#include "presentation/panels/shop/ShopCardTemplates.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/shop/GemBundleCardUI.h"
#include "presentation/panels/shop/MultiplierCardUI.h"
#include "presentation/panels/shop/SpecialOfferCardUI.h"
#include "presentation/panels/shop/TimeJumpCardUI.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels::ShopCards {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr Vector2 BuyButtonSize{250, 104};

// The card's own face: a light panel with a border in the section's colour.
void Face(SceneObject& root, Vector2 size, const Color& fill, const Color& border) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    Image& face = AddPanel(root, fill, 24);
    face.borderWidth = 5;
    face.borderColor = border;
    // Without raycasts the face lets a drag that starts on it through to what lies behind.
    face.raycastTarget = false;
}

// The buy button, `anchor`ed in the card: a gem and the price. It calls the card's purchase.
Text& BuyButton(SceneObject& root, ProductCardUI& card, const SpriteLibrary& sprites, Vector2 anchor, Vector2 at) {
    Button& button = Widgets::GameButton(root, "btnPurchase", "", Style::Leaf, BuyButtonSize, 46);
    // The anchor also serves as pivot: {1, 0} with {-30, 30} puts the button's lower right corner
    // 30 units in from the card's lower right corner.
    Place(button.Object(), anchor, BuyButtonSize, at, anchor);
    // GameButton has to supply a "Face" child with a "Label" text in it, since both lookups are
    // dereferenced at once.
    SceneObject& face = *button.Object().Find("Face");
    Image& gem = CreateImage(face, "Gem", sprites.GetSprite("Images/UI/Common/Gem"));
    Place(gem.Object(), {0, 0.5f}, {62, 62}, {28, 0}, {0, 0.5f});
    gem.raycastTarget = false;
    Text& price = *face.Find("Label")->GetComponent<Text>();
    price.Object().SetName("txtProductPrice");
    // The gem covers 28 to 90 from the left edge, so the price starts at 96.
    Stretch(price.Object(), {96, 18, 4, 4});
    button.onClick.AddListener([&card] { card.PurchaseButtonClick(); });
    return price;
}

Text& CardText(SceneObject& parent, const std::string& name, float size, Vector2 anchor, Vector2 box, Vector2 at,
               HorizontalAlign align = HorizontalAlign::Center) {
    Text& text = Widgets::InkText(parent, name, "", size);
    text.style.horizontal = align;
    // The pivot is at the text's top edge whatever the anchor's height, so with an anchor at the
    // card's top a negative y in `at` is the distance down to the text.
    Place(text.Object(), anchor, box, at, {anchor.x, 1});
    return text;
}

Image& Picture(SceneObject& parent, const std::string& name, Vector2 anchor, float size, Vector2 at) {
    Image& image = CreateImage(parent, name, nullptr);
    Place(image.Object(), anchor, {size, size}, at, {anchor.x, anchor.y});
    image.raycastTarget = false;
    return image;
}

}  // namespace

Template MultiplierCard(const SpriteLibrary& sprites) {
    // The builder keeps a reference to the sprite library, which must therefore still exist
    // whenever a card is made from the template; this goes for all four templates.
    return {"MultiplierCard", [&sprites](SceneObject& root) {
                Face(root, SmallCardSize, Color::Rgb(255, 240, 243), Color::Rgb(214, 120, 142));
                auto& card = root.AddComponent<MultiplierCardUI>();
                card.txtProductName = &CardText(root, "txtProductName", 38, {0.5f, 1}, {280, 56}, {0, -18});
                card.imgMultiplier = &Picture(root, "imgMultiplier", {0.5f, 1}, 160, {0, -76});
                // From the top of the 440 high card, the picture ends at 76 + 160 = 236 and this
                // text at 304, just above the button, whose top is at 440 - 24 - 104 = 312.
                card.txtProductAmount = &CardText(root, "txtProductAmount", 50, {0.5f, 1}, {280, 64}, {0, -240});
                card.txtProductPrice = &BuyButton(root, card, sprites, {0.5f, 0}, {0, 24});
            }};
}

Template TimeJumpCard(const SpriteLibrary& sprites) {
    return {"TimeJumpCard", [&sprites](SceneObject& root) {
                Face(root, SmallCardSize, Color::Rgb(243, 238, 255), Color::Rgb(140, 118, 204));
                auto& card = root.AddComponent<TimeJumpCardUI>();
                card.txtProductName = &CardText(root, "txtProductName", 36, {0.5f, 1}, {280, 56}, {0, -18});
                card.imgTime = &Picture(root, "imgTime", {0.5f, 1}, 160, {0, -76});
                SceneObject& amount = CreateUIObject(root, "Amount");
                // Heart and number share one box at the place where the multiplier card has its
                // amount text. The heart ends at 14 + 50 = 64 and the number starts at 70.
                Place(amount, {0.5f, 1}, {280, 64}, {0, -240}, {0.5f, 1});
                Image& heart = CreateImage(amount, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
                Place(heart.Object(), {0, 0.5f}, {50, 50}, {14, 0}, {0, 0.5f});
                heart.raycastTarget = false;
                Text& hearts = Widgets::InkText(amount, "txtProductAmount", "", 46);
                Stretch(hearts.Object(), {70, 8, 0, 0});
                card.txtProductAmount = &hearts;
                card.txtProductPrice = &BuyButton(root, card, sprites, {0.5f, 0}, {0, 24});
            }};
}

Template SpecialOfferCard(const SpriteLibrary& sprites) {
    return {"SpecialOfferCard", [&sprites](SceneObject& root) {
                Face(root, OfferCardSize, Color::Rgb(255, 236, 190), Style::Pumpkin);
                auto& card = root.AddComponent<SpecialOfferCardUI>();
                card.imgBackground = &Picture(root, "imgBackground", {0, 0.5f}, 250, {30, 0});
                card.txtTitle = &CardText(root, "txtTitle", 52, {0, 1}, {610, 70}, {300, -24}, HorizontalAlign::Left);
                // Above the buy button's top edge.
                Text& contents = CardText(root, "txtContents", 34, {0, 1}, {610, 84}, {300, -98}, HorizontalAlign::Left);
                contents.style.vertical = VerticalAlign::Top;
                card.txtContents = &contents;
                SceneObject& countdown = CreateUIObject(root, "Countdown");
                // Ends at 300 + 340 = 640, left of the buy button, which begins at 940 - 30 - 250
                // = 660.
                Place(countdown, {0, 0}, {340, 90}, {300, 30}, {0, 0});
                Text& endsIn = CardText(countdown, "Label", 30, {0, 1}, {340, 40}, {0, 0}, HorizontalAlign::Left);
                Widgets::Localize(endsIn.Object(), "offerEndsIn");
                card.txtExpireDateTimer =
                    &CardText(countdown, "txtExpireDateTimer", 44, {0, 1}, {340, 50}, {0, -40}, HorizontalAlign::Left);
                // Starts hidden, so the label does not stand over an empty timer.
                countdown.SetActive(false);
                card.txtProductPrice = &BuyButton(root, card, sprites, {1, 0}, {-30, 30});
            }};
}

Template GemBundleCard(const SpriteLibrary& sprites) {
    return {"GemBundleCard", [&sprites](SceneObject& root) {
                Face(root, BundleCardSize, Color::Rgb(232, 244, 252), Style::Water);
                auto& card = root.AddComponent<GemBundleCardUI>();
                card.imgBackground = &Picture(root, "imgBackground", {0, 0.5f}, 210, {30, 0});
                card.txtTitle = &CardText(root, "txtTitle", 48, {0, 1}, {640, 64}, {270, -22}, HorizontalAlign::Left);
                // Narrower than the title, as this box reaches down beside the buy button: it ends
                // at 270 + 380 = 650 and the button begins at 660.
                Text& contents = CardText(root, "txtContents", 32, {0, 1}, {380, 170}, {270, -94}, HorizontalAlign::Left);
                contents.style.vertical = VerticalAlign::Top;
                contents.style.bold = false;
                card.txtContents = &contents;
                card.txtProductPrice = &BuyButton(root, card, sprites, {1, 0}, {-30, 30});
            }};
}

}  // namespace Tallgrass::Presentation::Panels::ShopCards
