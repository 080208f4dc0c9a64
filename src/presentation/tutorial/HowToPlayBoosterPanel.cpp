/*
 * Builds the card from top to bottom: title, introduction, one row of icon and text for each main
 * booster type, and a line asking for a tap. All texts go through Line, which ties them to
 * localization keys. Once every child exists, the whole tree is opened to touches and hidden, and
 * the card is returned for others to show.
 */
#include "presentation/tutorial/HowToPlayBoosterPanel.h"

#include <string>

#include "boosters/MainBoosterType.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Tutorial {

using namespace Engine;
using Models::Boosters::AllMainBoosterTypes;
using Models::Boosters::MainBoosterTypeName;
namespace Style = Widgets::Style;

namespace {

// Above the open drawer, which reaches 855 canvas units up the screen, and under the
// top bar.
constexpr Vector2 CardSize{960, 760};
// Leaves 50 units above the drawer's 855; with a height of 760 the card ends at 1665.
constexpr float CardBottom = 905;
// Measured down from the card's top, 10 units below the introduction, which ends at 240.
constexpr float RowsTop = 250;
// Three rows end at 250 + 3 * 124 = 622, above the closing line, which starts at 654; a fourth
// would reach 746 and overlap it.
constexpr float RowHeight = 124;
constexpr float IconSize = 100;

// The text is created empty because its content comes from the localization key, not from the
// caller.
Text& Line(SceneObject& parent, const std::string& name, const std::string& key, float size) {
    Text& text = Widgets::InkText(parent, name, "", size);
    Widgets::Localize(text.Object(), key);
    return text;
}

// The overlay explains and takes nothing: the touch that puts it away goes on to
// whatever lies beneath.
void LetTouchesThrough(SceneObject& object) {
    // An object without a graphic is passed over, but its children are still visited.
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->raycastTarget = false;
    for (const auto& child : object.Children()) LetTouchesThrough(*child);
}

}  // namespace

SceneObject& BuildHowToPlayBoosterPanel(SceneObject& panels, const SpriteLibrary& sprites) {
    SceneObject& card = Widgets::Card(panels, "howToPlayBoosterPanel", CardSize);
    Place(card, {0.5f, 0}, CardSize, {0, CardBottom}, {0.5f, 0});
    card.AddComponent<CanvasGroup>();

    Text& title = Line(card, "txtTitle", "howToPlayBoostersTitle", 60);
    Place(title.Object(), {0.5f, 1}, {860, 90}, {0, -30}, {0.5f, 1});
    Text& info = Line(card, "txtInfo", "howToPlayBoostersInfo", 38);
    info.style.bold = false;
    Place(info.Object(), {0.5f, 1}, {860, 120}, {0, -120}, {0.5f, 1});

    float top = RowsTop;
    for (auto type : AllMainBoosterTypes) {
        // The name serves as row name, sprite file name and key suffix, so a new booster type
        // needs a matching sprite and a "howToPlay" text.
        const std::string name(MainBoosterTypeName(type));
        SceneObject& row = CreateUIObject(card, name);
        Place(row, {0.5f, 1}, {860, RowHeight}, {0, -top}, {0.5f, 1});
        Image& icon = CreateImage(row, "Icon", sprites.GetSprite("Images/UI/Boosters/" + name));
        Place(icon.Object(), {0, 0.5f}, {IconSize, IconSize}, {10, 0}, {0, 0.5f});
        Text& text = Line(row, "txtInfo", "howToPlay" + name, 36);
        text.style.bold = false;
        text.style.horizontal = HorizontalAlign::Left;
        // The icon covers 10 to 110 from the row's left edge, so an inset of 140 leaves a gap of
        // 30 before the text.
        Stretch(text.Object(), {IconSize + 40, 0, 4, 4});
        top += RowHeight;
    }

    Text& next = Line(card, "txtContinue", "howToPlayTapToContinue", 38);
    next.style.color = Style::DarkWood;
    Place(next.Object(), {0.5f, 0}, {860, 70}, {0, 36}, {0.5f, 0});

    // Must follow the last child, because the walk reaches only objects that already exist.
    LetTouchesThrough(card);
    // Stays hidden until BoosterPanelState pops it up.
    card.SetActive(false);
    return card;
}

}  // namespace Tallgrass::Presentation::Tutorial
