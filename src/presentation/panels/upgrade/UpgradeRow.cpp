/*
 * Builds one animal's row as layers on a single object: picture and texts, then the upgrade
 * buttons with the top-level mark, then the blocker over everything. Each helper creates its
 * widgets and stores their pointers in the row's UpgradeContainerController. The level, price and
 * name texts start empty, since no model is known yet; only the button words and the top-level
 * mark are localized here. The finished row is inactive until UpgradeUIController binds it to a
 * generator.
 */
#include "presentation/panels/upgrade/UpgradeRow.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/upgrade/CustomUpgradeButton.h"
#include "presentation/panels/upgrade/UpgradeContainerController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Centred in a row 230 high, a button leaves 40 free above and below.
constexpr Vector2 ButtonSize{190, 150};
// Where the texts start, right of the picture.
constexpr float TextLeft = 206;

// The pivot takes its height from the anchor, so a text is measured from the edge it hangs on:
// anchor y 1 with -24 puts its top 24 below the row's top, anchor y 0 with 28 puts its bottom 28
// above the row's bottom. With wrapping off, a long text stays on one line.
Text& LeftText(SceneObject& parent, const std::string& name, float size, Vector2 anchor, Vector2 position,
               float width, float height) {
    Text& text = Widgets::InkText(parent, name, "", size);
    text.style.horizontal = HorizontalAlign::Left;
    text.style.wrap = false;
    Place(text.Object(), anchor, {width, height}, position, {0, anchor.y});
    return text;
}

// An upgrade button: its word on top, the heart and the price beneath. The price sits
// on the bottom edge of its own rectangle, so it sinks with that edge when pressed.
Button& UpgradeButton(SceneObject& parent, const std::string& name, const std::string& labelKey,
                      const std::string& priceName, const Color& color, float x, const SpriteLibrary& sprites,
                      Text*& price) {
    Button& button = Widgets::GameButton(parent, name, "", color, ButtonSize, 30);
    Place(button.Object(), {1, 0.5f}, ButtonSize, {x, 0}, {1, 0.5f});
    // The price, not the whole face, shows the press.
    if (auto* look = button.Object().GetComponent<Widgets::PressedLook>()) look->depth = 0;
    // These lookups rely on GameButton naming its children "Face" and "Label", the latter with a
    // Text on it; a change of those names in the widget has to be made here too.
    SceneObject& face = *button.Object().Find("Face");
    Text& label = *face.Find("Label")->GetComponent<Text>();
    label.style.vertical = VerticalAlign::Top;
    // The word and the price each keep to their own part of the face.
    Stretch(label.Object(), {6, 6, 12, 74});
    Widgets::Localize(label.Object(), labelKey);

    SceneObject& line = CreateUIObject(face, "txtPrice");
    // The line reaches from 16 to 16 + 56 = 72 above the face's bottom, just under the word, whose
    // bottom inset is 74.
    Place(line, {0.5f, 0}, {176, 56}, {0, 16}, {0.5f, 0});
    Image& heart = CreateImage(line, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
    Place(heart.Object(), {0, 0}, {40, 40}, {6, 8}, {0, 0});
    heart.raycastTarget = false;
    // `price` refers to the caller's pointer, so this assignment fills the controller's own field.
    price = &Widgets::OutlinedText(line, priceName, "", 38);
    price->style.vertical = VerticalAlign::Bottom;
    price->style.wrap = false;
    Stretch(price->Object(), {44, 0, 0, 0});

    auto& look = button.Object().AddComponent<CustomUpgradeButton>();
    // The rectangle handed over is the whole line, not the price text alone, so the heart moves
    // together with the price.
    look.txtUpgradeCost = &RectOf(line);
    look.button = &button;
    return button;
}

// The three texts share the height of 230 without touching: measured from the top, the name takes
// 24 to 88, the level 95 to 143 and the hearts 154 to 202. They start at 206, 16 right of the
// picture, which ends at 20 + 170 = 190.
void BuildInfo(SceneObject& row, UpgradeContainerController& c) {
    SceneObject& info = CreateUIObject(row, "goInfoPanel");
    Stretch(info);
    c.goInfoPanel = &info;
    c.txtName = &LeftText(info, "txtName", 48, {0, 1}, {TextLeft, -24}, 330, 64);
    c.txtLevel = &LeftText(info, "txtLevel", 34, {0, 0.5f}, {TextLeft, -4}, 320, 48);
    c.txtLevel->style.color = Style::DarkWood;
    c.txtHearts = &LeftText(info, "txtHearts", 32, {0, 0}, {TextLeft, 28}, 320, 48);
    c.txtHearts->style.color = Style::Berry;
}

// The buttons stand on the row itself ("Dog/btnUpgrade"); the blocker covers them until
// the animal is planted.
void BuildButtons(SceneObject& row, UpgradeContainerController& c, const SpriteLibrary& sprites) {
    c.btnUpgrade = &UpgradeButton(row, "btnUpgrade", "upgrade", "txtUpgradePrice", Style::Leaf, -20, sprites,
                                  c.txtUpgradePrice);
    // The first button spans 20 to 210 from the row's right edge. This one starts at 20 + 190 + 14
    // = 224 and ends at 414, leaving a gap of 14 between them.
    c.btnx10Upgrade = &UpgradeButton(row, "btnx10Upgrade", "upgradex10", "txtx10UpgradeAmount", Style::Pumpkin,
                                     -20 - ButtonSize.x - 14, sprites, c.txtx10UpgradeAmount);
    c.btnx10Upgrade->Object().SetActive(false);

    // The mark covers 30 to 420 from the right edge, nearly the same strip as the two buttons it
    // stands in for.
    SceneObject& maxed = CreateUIObject(row, "goMaxedInfo");
    Place(maxed, {1, 0.5f}, {390, 120}, {-30, 0}, {1, 0.5f});
    Image& pill = AddPanel(maxed, Style::Straw, 60);
    pill.borderWidth = 6;
    pill.borderColor = Style::DarkWood;
    pill.raycastTarget = false;
    Image& star = CreateImage(maxed, "Star", sprites.GetSprite("Images/UI/Common/Star"));
    Place(star.Object(), {0, 0.5f}, {76, 76}, {22, 0}, {0, 0.5f});
    star.raycastTarget = false;
    Text& mark = Widgets::InkText(maxed, "txtMaxed", "", 38);
    // The star ends at 22 + 76 = 98, so the text starts just after it.
    Stretch(mark.Object(), {100, 14, 6, 6});
    Widgets::Localize(mark.Object(), "maxed");
    maxed.SetActive(false);
    c.goMaxedInfo = &maxed;
}

void BuildBlocker(SceneObject& row, const std::string& animal, UpgradeContainerController& c,
                  const SpriteLibrary& sprites) {
    SceneObject& blocker = CreateUIObject(row, "goBlockerParent");
    Stretch(blocker);
    // A plank over the whole row: it takes the taps meant for what it covers, and a
    // swipe that starts on it still turns the page.
    Image& plank = AddPanel(blocker, Color::Rgb(178, 132, 86), Style::CardRadius - 4);
    plank.borderWidth = 4;
    plank.borderColor = Style::DarkWood.WithAlpha(0.7f);
    Image& shade = CreateImage(blocker, "Picture",
                               sprites.GetSprite(std::string(UpgradeContainerController::GeneratorSpritesFolder) + animal));
    // Same place and size as the row's own picture, so the animal does not jump when the blocker
    // goes away.
    Place(shade.Object(), {0, 0.5f}, {170, 170}, {20, 0}, {0, 0.5f});
    shade.color = Color::Rgb(150, 130, 110).WithAlpha(0.8f);
    shade.raycastTarget = false;
    Image& lock = CreateImage(blocker, "Lock", sprites.GetSprite("Images/UI/Common/Lock"));
    Place(lock.Object(), {1, 0.5f}, {96, 96}, {-50, 0}, {1, 0.5f});
    lock.raycastTarget = false;
    Text& name = Widgets::OutlinedText(blocker, "blockerText", "", 48);
    name.style.horizontal = HorizontalAlign::Left;
    Place(name.Object(), {0, 0.5f}, {560, 64}, {TextLeft, 32}, {0, 0.5f});
    Text& hint = Widgets::OutlinedText(blocker, "txtBlocker", "", 34);
    hint.style.horizontal = HorizontalAlign::Left;
    // The name fills the 64 units above the row's middle and the hint runs from 8 to 60 below it,
    // so the two lines never meet.
    Place(hint.Object(), {0, 0.5f}, {560, 52}, {TextLeft, -34}, {0, 0.5f});
    c.goBlockerParent = &blocker;
    c.blockerText = &name;
    c.txtBlocker = &hint;
}

}  // namespace

// The animal's name serves both as the row's object name and as the sprite's file name in the
// blocker, so it must match the image exactly.
UpgradeContainerController& BuildUpgradeRow(SceneObject& page, const std::string& animal, const SpriteLibrary& sprites) {
    SceneObject& row = CreateUIObject(page, animal);
    RectOf(row).sizeDelta = {0, UpgradeRowHeight};
    Image& back = AddPanel(row, Style::Straw.WithAlpha(0.28f), Style::CardRadius - 4);
    back.borderWidth = 4;
    back.borderColor = Style::Wood.WithAlpha(0.7f);
    // Added before the parts, because the helpers below write their pointers into it.
    auto& controller = row.AddComponent<UpgradeContainerController>();

    Image& picture = CreateImage(row, "imgGenerator", nullptr);
    Place(picture.Object(), {0, 0.5f}, {170, 170}, {20, 0}, {0, 0.5f});
    picture.raycastTarget = false;
    controller.imgGenerator = &picture;

    BuildInfo(row, controller);
    BuildButtons(row, controller, sprites);
    // Built last so that it lies over the texts and buttons made before it; created earlier, it
    // would end up beneath them.
    BuildBlocker(row, animal, controller, sprites);
    // BuildPages switches the row on after binding it, so a planned animal with no matching
    // generator never appears.
    row.SetActive(false);
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
