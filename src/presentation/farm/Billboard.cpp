/*
 * Builds one area's sign as a tree of UI objects and hands the parts that change later to an
 * EnvironmentUIController through its public pointers. Nothing here depends on the state of the
 * game: the texts start empty, the picture has no sprite and the canvas is off.
 * EnvironmentUIController::Setup later fills the parts in and either switches the canvas on or
 * takes the sign down.
 */
#include "presentation/farm/Billboard.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/farm/EnvironmentUIController.h"
#include "presentation/farm/FarmLayout.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Farm {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Canvas units of the sign; at the start view's zoom a unit is about 0.8 screen units.
constexpr Vector2 BoardSize{1000, 280};
// The board of 1000 x 280 canvas units comes to 40 x 11.2 world units, about two thirds of a
// field's width of 62.
constexpr float WorldUnitsPerCanvasUnit = 0.04f;

}  // namespace

EnvironmentUIController& BuildBillboard(SceneObject& field, const SpriteLibrary& sprites) {
    SceneObject& billboard = CreateCanvas(field.GetScene(), "Billboard", 0, &field);
    billboard.GetTransform().localPosition = Layout::BillboardOffset();
    Canvas& canvas = *billboard.GetComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldUnitsPerPixel = WorldUnitsPerCanvasUnit;
    // Setup enables it only for an area that is still locked, so the sign of an open area is taken
    // down without having been shown.
    canvas.SetEnabled(false);
    RectOf(billboard).sizeDelta = BoardSize;
    auto& controller = billboard.AddComponent<EnvironmentUIController>();
    controller._canvas = &canvas;

    // The picture, lock, texts, price and button all hang on this card and go when it is
    // destroyed. The ring below is its sibling, so it needs a removal of its own.
    SceneObject& board = Widgets::Card(billboard, "destroyUIContainer", BoardSize);
    controller.destroyUIContainer = &board;

    // The ready-to-unlock look: a green ring around the sign.
    SceneObject& ready = CreateUIObject(billboard, "unlockedGo");
    // The ring reaches 12 units past the board on each side, as much as its border is wide, and
    // the corner radius grows by the same 12 so that both curves run parallel.
    Stretch(ready, {-12, -12, -12, -12});
    Image& ring = AddPanel(ready, Color::Clear(), Style::CardRadius + 12);
    ring.borderWidth = 12;
    ring.borderColor = Style::Leaf;
    // The ring's rectangle also covers the card, button included, so it must let taps through.
    ring.raycastTarget = false;
    ready.SetActive(false);
    controller.unlockedGo = &ready;

    Image& picture = CreateImage(board, "imgBackground", nullptr);
    Place(picture.Object(), {0, 0.5f}, {200, 200}, {40, 0}, {0, 0.5f});
    controller.imgBackground = &picture;

    SceneObject& locked = CreateUIObject(board, "lockedGo");
    // The lock spans 184 to 270 across and the picture 40 to 240, so it overlaps the picture's
    // lower right corner and ends where the texts begin.
    Place(locked, {0, 0.5f}, {86, 86}, {184, -62}, {0, 0.5f});
    Image& lockIcon = CreateImage(locked, "Lock", sprites.GetSprite("Images/UI/Common/Lock"));
    Stretch(lockIcon.Object());
    controller.lockedGo = &locked;

    // The name and the level stop short of the price and the button beside them.
    Text& name = Widgets::InkText(board, "txtEnvironmentName", "", 68);
    name.style.horizontal = HorizontalAlign::Left;
    // The text ends at 270 + 380 = 650; the price row starts at 1000 - 36 - 300 = 664.
    Place(name.Object(), {0, 1}, {380, 90}, {270, -40}, {0, 1});
    controller.txtEnvironmentName = &name;

    Text& level = CreateText(board, "txtRequiredLevel", "", 42, Style::DarkWood);
    level.style.horizontal = HorizontalAlign::Left;
    Place(level.Object(), {0, 0}, {380, 90}, {270, 40}, {0, 0});
    controller.txtRequiredLevel = &level;

    SceneObject& priceRow = CreateUIObject(board, "Price");
    Place(priceRow, {1, 1}, {300, 80}, {-36, -26}, {1, 1});
    Image& heart = CreateImage(priceRow, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
    Place(heart.Object(), {0, 0.5f}, {64, 64}, {10, 0}, {0, 0.5f});
    Text& price = Widgets::InkText(priceRow, "txtPrice", "", 52);
    price.style.horizontal = HorizontalAlign::Left;
    Place(price.Object(), {0, 0.5f}, {220, 80}, {84, 0}, {0, 0.5f});
    controller.txtPrice = &price;

    Button& unlock = Widgets::GameButton(board, "btnUnlock", "Unlock", Style::Leaf, {300, 120}, 40);
    Place(unlock.Object(), {1, 0}, {300, 120}, {-36, 30}, {1, 0});
    Widgets::Localize(unlock.Object(), "unlock");
    controller.btnUnlock = &unlock;
    return controller;
}

}  // namespace Tallgrass::Presentation::Farm
