/*
 * Builds one booster's row out of UI objects and wires its buttons to the two controllers.
 * BuildBoosterRow adds the row's BoosterUIComponents first, and the helpers then store in it the
 * pieces that change later: texts, upgrade button, maxed mark and cool-down. Nothing here reads a
 * booster's level, price or state; texts start empty or localized, and the controller fills and
 * switches the stored pieces afterwards. Clicks carry the booster type as a plain int.
 */
#include "presentation/panels/boosters/BoosterRow.h"

#include <string>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/boosters/BoosterDescriptionUIController.h"
#include "presentation/panels/boosters/BoosterUIComponents.h"
#include "presentation/panels/boosters/BoosterUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Widths across the row, left to right: picture 12 to 136, name and info 152 to 452, the "?" 460
// to 548, upgrade 560 to 810, use 822 to 980. Widening one part means moving its neighbours too.
constexpr Vector2 RowSize{992, 160};
constexpr Vector2 UpgradeSize{250, 130};
constexpr Vector2 UseSize{158, 130};
constexpr float UpgradeX = 560;

// The booster's picture, a button for its short description.
void BuildPicture(SceneObject& row, SpritePtr sprite, int type, BoosterDescriptionUIController& description) {
    Image& picture = CreateImage(row, "btnDescription", std::move(sprite));
    Place(picture.Object(), {0, 0.5f}, {124, 124}, {12, 0}, {0, 0.5f});
    Button& button = picture.Object().AddComponent<Button>();
    button.targetGraphic = &picture;
    // The controller is captured by reference, so it must live as long as the button can be
    // clicked; the type is copied.
    button.onClick.AddListener([&description, type] { description.OpenBoosterDescription(type); });
}

void BuildDetailButton(SceneObject& row, int type, BoosterDescriptionUIController& description) {
    SceneObject& object = CreateUIObject(row, "btnDetailedDescription");
    Place(object, {0, 0.5f}, {88, 88}, {460, 0}, {0, 0.5f});
    // A corner radius of half the 88 side turns the square panel into a disc.
    Image& disc = AddPanel(object, Style::Water, 44);
    disc.borderWidth = 5;
    disc.borderColor = Style::Cream;
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &disc;
    Text& mark = Widgets::OutlinedText(object, "Label", "?", 52);
    Stretch(mark.Object());
    button.onClick.AddListener([&description, type] { description.OpenDetailedBoosterDescription(type); });
}

// Puts two alternatives on the same spot, the upgrade button and the maxed plate. They share size
// and position, so the controller can swap them by switching one off and the other on.
void BuildUpgrade(SceneObject& row, BoosterUIComponents& parts, int type, BoosterUIController& controller,
                  const SpriteLibrary& sprites) {
    Button& upgrade = Widgets::GameButton(row, "btnUpgrade", "", Style::Leaf, UpgradeSize, 34);
    Place(upgrade.Object(), {0, 0.5f}, UpgradeSize, {UpgradeX, 0}, {0, 0.5f});
    // "Upgrade" over the heart and the price, as the plant button reads.
    SceneObject& face = *upgrade.Object().Find("Face");
    // Relies on GameButton making a "Face" child with a "Label" text inside; neither lookup is
    // checked for null.
    Text& label = *face.Find("Label")->GetComponent<Text>();
    label.style.vertical = VerticalAlign::Top;
    // The insets run left, right, top, bottom. The 62 at the bottom keeps the label above the
    // heart, whose top edge is at 12 + 46 = 58.
    Stretch(label.Object(), {8, 8, 10, 62});
    Widgets::Localize(label.Object(), "upgrade");
    Image& heart = CreateImage(face, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
    // Centred at -62 and 46 wide, the heart ends at -39, which leaves 5 units before the price
    // starts at -34.
    Place(heart.Object(), {0.5f, 0}, {46, 46}, {-62, 12}, {0.5f, 0});
    // Keeps the picture out of hit testing, so that a tap on the heart counts for the button.
    heart.raycastTarget = false;
    Text& price = Widgets::OutlinedText(face, "txtPrice", "", 40);
    price.style.horizontal = HorizontalAlign::Left;
    // On the bottom edge, so that only the room above it counts.
    price.style.vertical = VerticalAlign::Bottom;
    // Anchored to the middle but with its pivot on the left edge, so a longer price grows to the
    // right and never into the heart.
    Place(price.Object(), {0.5f, 0}, {150, 48}, {-34, 10}, {0, 0});
    upgrade.onClick.AddListener([&controller, type] { controller.UpgradeBooster(type); });
    parts.btnUpgrade = &upgrade;
    parts.txtPrice = &price;

    SceneObject& maxed = CreateUIObject(row, "maxedInfo");
    Place(maxed, {0, 0.5f}, UpgradeSize, {UpgradeX, 0}, {0, 0.5f});
    Image& plate = AddPanel(maxed, Style::Straw, 30);
    plate.borderWidth = 5;
    plate.borderColor = Style::DarkWood;
    Image& star = CreateImage(maxed, "Star", sprites.GetSprite("Images/UI/Common/Star"));
    Place(star.Object(), {0, 0.5f}, {70, 70}, {22, 0}, {0, 0.5f});
    star.raycastTarget = false;
    Text& mark = Widgets::InkText(maxed, "Label", "", 44);
    Stretch(mark.Object(), {96, 10, 4, 4});
    Widgets::Localize(mark.Object(), "maxed");
    // Hidden until the booster is at its top level; the controller's ShowMaxed turns it on.
    maxed.SetActive(false);
    parts.maxedInfo = &maxed;
}

// The use button, and over it while the booster runs or rests the cool-down: a clock
// whose dark part shrinks and the time until it is ready again.
void BuildUse(SceneObject& row, BoosterUIComponents& parts, int type, BoosterUIController& controller) {
    Button& use = Widgets::GameButton(row, "btnUse", "", Style::Pumpkin, UseSize, 44);
    Place(use.Object(), {1, 0.5f}, UseSize, {-12, 0}, {1, 0.5f});
    Widgets::Localize(use.Object(), "use");
    use.onClick.AddListener([&controller, type] { controller.UseBooster(type); });

    // Made after the button with the same size, anchor and offset, so that its plate covers the
    // button exactly while it is shown.
    SceneObject& overlay = CreateUIObject(row, "coolDownGO");
    Place(overlay, {1, 0.5f}, UseSize, {-12, 0}, {1, 0.5f});
    Image& plate = AddPanel(overlay, Style::Disabled, 30);
    plate.borderWidth = 5;
    plate.borderColor = Style::Cream;
    SceneObject& clock = CreateUIObject(overlay, "Clock");
    Place(clock, {0.5f, 1}, {60, 60}, {0, -12}, {0.5f, 1});
    AddPanel(clock, Style::Straw, 30).raycastTarget = false;
    SceneObject& sweep = CreateUIObject(clock, "imgCoolDown");
    Stretch(sweep);
    // White to begin with, because the controller tints this image dark while cooling and back to
    // white when ready. Its fill amount uncovers the straw disc beneath.
    Image& fill = AddPanel(sweep, Color::White(), 30);
    fill.fillMethod = FillMethod::Radial360;
    fill.raycastTarget = false;
    Text& countdown = Widgets::OutlinedText(overlay, "txtCoolDown", "", 36);
    Place(countdown.Object(), {0.5f, 0}, {150, 50}, {0, 10}, {0.5f, 0});
    overlay.SetActive(false);
    // These three are set only here, so they stay null in a row without a use button, and the
    // controller checks for that.
    parts.coolDownGO = &overlay;
    parts.imgCoolDown = &fill;
    parts.txtCoolDown = &countdown;
}

}  // namespace

BoosterUIComponents& BuildBoosterRow(SceneObject& drawer, Models::Boosters::MainBoosterType type, bool usedByHand, float top,
                                     BoosterUIController& controller, BoosterDescriptionUIController& description,
                                     const SpriteLibrary& sprites) {
    // One name serves three purposes: the row object's name, the sprite's file and the
    // localization key of the title. "Food" loads "Images/UI/Boosters/Food", so renaming a type
    // means renaming its picture and its text entry too.
    const std::string name(Models::Boosters::MainBoosterTypeName(type));
    const int value = static_cast<int>(type);
    SceneObject& row = CreateUIObject(drawer, name);
    // Y grows upwards from the drawer's top edge, so the distance down is negated: a top of 180
    // places the row at -180.
    Place(row, {0.5f, 1}, RowSize, {0, -top}, {0.5f, 1});
    AddPanel(row, Style::Straw.WithAlpha(0.28f), 24).raycastTarget = false;
    // Must exist before BuildUpgrade and BuildUse run, since both write their pointers into it.
    auto& parts = row.AddComponent<BoosterUIComponents>();

    BuildPicture(row, sprites.GetSprite("Images/UI/Boosters/" + name), value, description);
    Text& title = Widgets::InkText(row, "txtName", "", 46);
    title.style.horizontal = HorizontalAlign::Left;
    Place(title.Object(), {0, 1}, {300, 60}, {152, -14}, {0, 1});
    Widgets::Localize(title.Object(), name);
    Text& info = Widgets::InkText(row, "txtInfo", "", 30);
    info.style.bold = false;
    info.style.horizontal = HorizontalAlign::Left;
    info.style.vertical = VerticalAlign::Top;
    Place(info.Object(), {0, 1}, {300, 78}, {152, -76}, {0, 1});
    parts.txtInfo = &info;
    BuildDetailButton(row, value, description);
    BuildUpgrade(row, parts, value, controller, sprites);
    if (usedByHand) BuildUse(row, parts, value, controller);
    return parts;
}

}  // namespace Tallgrass::Presentation::Panels
