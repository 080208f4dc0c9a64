/*
 * Builds the side boosters' screens in code: a column of offer buttons, a column of countdowns and
 * the info panel. The buttons and countdowns are described as templates, which the controller
 * copies and fills in during play, while the single info panel is built at once and stays hidden.
 * BuildSideBoosterUI hands the controller the parents, templates and panel parts it works with.
 * The names given to objects matter, since other code finds some of them by path.
 */
#include "presentation/vehicles/SideBoosterPanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/vehicles/OfferPulse.h"
#include "presentation/vehicles/SideBoosterInfoPanelContainer.h"
#include "presentation/vehicles/SideBoosterUIController.h"
#include "presentation/vehicles/SideBoosterUsageUIContainer.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Vehicles {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr float OfferSize = 150;
// One for each vehicle and one for the button-only offer: all of them may wait at once.
constexpr int OfferSlots = 4;
// The usage column takes its width and row height from this size, so the rows and their column
// change together.
constexpr Vector2 CountdownSize{310, 96};
// The side boosters' videos have a placement of their own, so that the reward bound to
// the info panel never answers another panel's video.
constexpr const char* VideoPlacement = "sideBoosterVideo";

// Children keep the size they were made with, and the layout only places them. The callers pass an
// alignment of 0.5 for the offers and 0 for the countdowns.
VerticalLayoutGroup& Column(SceneObject& column, float spacing, float alignment) {
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.controlChildSize = false;
    layout.childAlignment = alignment;
    return layout;
}

// The copies start under the free name; the controller renames one to its offer's type while it
// shows and gives the free name back when it hides. The icon is left empty here, because
// ShowButton sets it through the path "Face/Icon", which therefore has to stay as it is.
Template OfferButtonTemplate(const SpriteLibrary& sprites) {
    SpritePtr video = sprites.GetSprite("Images/UI/SideBoosters/default_ads");
    // The sprite is captured by value, since the template is kept by the controller and runs again
    // after this function has returned.
    return Template{SideBoosterUIController::FreeButtonName, [video](SceneObject& object) {
                        Button& button = Widgets::MakeRoundIconButton(object, nullptr, Style::Pumpkin, OfferSize);
                        button.Object().Find("Face/Icon")->AddComponent<OfferPulse>();
                        // The little screen says the offer is a video away.
                        Image& tv = CreateImage(*button.Object().Find("Face"), "Video", video);
                        Place(tv.Object(), {1, 0}, {58, 58}, {6, -4}, {1, 0});
                        // The picture lies over the button's face, so it must not take the touches
                        // meant for the button.
                        tv.raycastTarget = false;
                    }};
}

// Wires the display's own icon and time text, which are the same for every copy. The booster and
// its picture come later, from the controller's ShowCountdown.
Template CountdownTemplate() {
    return Template{SideBoosterUsageUIContainer::FreeName, [](SceneObject& object) {
                        Place(object, {0, 1}, CountdownSize, {}, {0, 1});
                        // Half the height, 96 / 2 = 48, rounds the ends fully.
                        Image& back = AddPanel(object, Style::DarkWood.WithAlpha(0.9f), CountdownSize.y / 2);
                        back.borderWidth = 6;
                        back.borderColor = Style::Cream;
                        back.raycastTarget = false;
                        auto& display = object.AddComponent<SideBoosterUsageUIContainer>();
                        Image& icon = CreateImage(object, "imgIcon", nullptr);
                        Place(icon.Object(), {0, 0.5f}, {76, 76}, {12, 0}, {0, 0.5f});
                        icon.raycastTarget = false;
                        display.imgIcon = &icon;
                        Text& time = Widgets::OutlinedText(object, "txtTime", "", 44);
                        time.style.horizontal = HorizontalAlign::Left;
                        // The icon covers 12 to 88 from the left edge, so text that starts at 100
                        // stays 12 units clear of it.
                        Stretch(time.Object(), {100, 14, 4, 4});
                        display.txtTime = &time;
                    }};
}

// Places an empty text centred on the card, with its top edge `y` from the card's top, negative
// being downwards. The title at -36 with a height of 96 thus ends at -132, just above the halo at
// -140. SetupUI fills in the words.
Text& PanelText(SceneObject& card, const std::string& name, float size, float y, float height, bool bold = true) {
    Text& text = Widgets::InkText(card, name, "", size);
    text.style.bold = bold;
    Place(text.Object(), {0.5f, 1}, {740, height}, {0, y}, {0.5f, 1});
    return text;
}

// Makes the card and records each part in its container as it goes. A part left unset there would
// be skipped by SetupUI and stay blank.
SideBoosterInfoPanelContainer& BuildInfoPanel(SideBoosterUIController& controller, SceneObject& panel) {
    SceneObject& card = Widgets::Card(panel, "sideBoosterInfoPanelContainer", {860, 1120});
    card.AddComponent<CanvasGroup>();
    auto& parts = card.AddComponent<SideBoosterInfoPanelContainer>();

    parts.txtTitle = &PanelText(card, "txtTitle", 64, -36, 96);
    SceneObject& halo = CreateUIObject(card, "Halo");
    // Halo and art share a centre: 140 + 330 / 2 and 160 + 290 / 2 are both 305 below the card's
    // top. Moving or resizing one means adjusting the other.
    Place(halo, {0.5f, 1}, {330, 330}, {0, -140}, {0.5f, 1});
    AddPanel(halo, Style::Straw.WithAlpha(0.45f), 165).raycastTarget = false;
    Image& art = CreateImage(card, "imgBoosterArt", nullptr);
    Place(art.Object(), {0.5f, 1}, {290, 290}, {0, -160}, {0.5f, 1});
    art.raycastTarget = false;
    parts.imgBoosterArt = &art;
    // The rows below the art are set by hand: the name runs from 490 to 570, the description from
    // 575 to 695 and the info band from 715 to 815. The button's top is at 1120 - 70 - 150 = 900,
    // so a taller row has to push down those beneath it.
    parts.txtName = &PanelText(card, "txtName", 54, -490, 80);
    parts.txtDescription = &PanelText(card, "txtDescription", 40, -575, 120, false);

    SceneObject& infoLine = CreateUIObject(card, "bgInfo");
    Place(infoLine, {0.5f, 1}, {620, 100}, {0, -715}, {0.5f, 1});
    AddPanel(infoLine, Style::Straw.WithAlpha(0.5f), 50).raycastTarget = false;
    Text& info = Widgets::InkText(infoLine, "txtInfo", "", 46);
    Stretch(info.Object(), {16, 16, 4, 4});
    parts.txtInfo = &info;

    Button& watch = Widgets::GameButton(card, "btnAds", "", Style::Pumpkin, {640, 150}, 48);
    Place(watch.Object(), {0.5f, 0}, {640, 150}, {0, 70}, {0.5f, 0});
    SceneObject& face = *watch.Object().Find("Face");
    Stretch(*face.Find("Label"), {120, 10, 4, 4});
    Widgets::Localize(watch.Object(), "watchVideo");
    Image& tv = CreateImage(face, "imgAdsBtnArt", nullptr);
    Place(tv.Object(), {0, 0.5f}, {96, 96}, {28, 0}, {0, 0.5f});
    tv.raycastTarget = false;
    parts.imgAdsBtnArt = &tv;
    // The ad component only gets its button and placement here; what a finished or failed video
    // does is bound by SetupUI for each offer.
    auto& rewarded = watch.Object().AddComponent<Services::Ads::RewardedAdsButton>();
    rewarded.button = &watch;
    rewarded.placementId = VideoPlacement;
    parts.btnAds = &rewarded;

    // Closing also ends the offer, so the vehicle drives on without its reward. The reference
    // stays good because the controller sits on the panel that holds this card.
    Widgets::CloseButton(card).onClick.AddListener([&controller] { controller.CloseInfoPanel(); });
    card.SetActive(false);
    return parts;
}

}  // namespace

SideBoosterUIController& BuildSideBoosterUI(Hud::HudParts& hud, const SpriteLibrary& sprites) {
    // Down the right edge from a little above the middle: clear of the top strip, where
    // the vehicles wait beside the areas' signs, and of the shop beneath the gems.
    SceneObject& offers = CreateUIObject(hud.canvas, "Offers");
    // Four slots of 150 + 24 make the column 696 high, starting 860 below the top.
    Place(offers, {1, 1}, {OfferSize + 20, OfferSlots * (OfferSize + 24)}, {-24, -860}, {1, 1});
    Column(offers, 24, 0.5f);
    // Under the hearts counter, at the top left.
    SceneObject& usage = CreateUIObject(hud.canvas, "BoostUsage");
    // Leaves room for six countdowns, 6 * (96 + 12) = 648 high.
    Place(usage, {0, 1}, {CountdownSize.x, 6 * (CountdownSize.y + 12)}, {24, -150}, {0, 1});
    Column(usage, 12, 0);

    SceneObject& panel = CreateUIObject(hud.panels, "SideBoosterPanel");
    Stretch(panel);
    auto& controller = panel.AddComponent<SideBoosterUIController>();
    // The parents and templates have to be in place before the controller's Start, which makes its
    // pools from them.
    controller.boostButtonParentTransform = &offers;
    controller.boostUsageContainerParent = &usage;
    controller.boostButtonTemplate = OfferButtonTemplate(sprites);
    // Made with the HUD, so that an offer showing in play makes no button.
    for (int i = 0; i < OfferSlots; ++i) InstantiateInactive(controller.boostButtonTemplate, offers.GetScene(), &offers);
    controller.boostUsageContainerTemplate = CountdownTemplate();
    controller.sideBoosterInfoPanelContainer = &BuildInfoPanel(controller, panel);
    return controller;
}

}  // namespace Tallgrass::Presentation::Vehicles
