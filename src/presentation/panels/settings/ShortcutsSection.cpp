/*
 * Lays out the list of keys as a title and one row per entry of Rows, with the keys and their
 * action in two columns. The section's height is worked out from the same constants as the rows,
 * so a caller can reserve the space before building. A new entry in Rows needs two localized
 * texts, one for its keys and one for its action.
 */
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/settings/SettingsParts.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;

namespace {

// The keys of a row ("shortcut<Name>Keys") and what they do ("shortcut<Name>").
constexpr const char* Rows[] = {"Back", "Tab", "Enter", "Wheel", "Fullscreen", "FrameTime"};

constexpr float TitleHeight = 60;
constexpr float RowHeight = 42;
constexpr float FontSize = 30;
// The keys stand right-aligned against the middle line, what they do left of it.
constexpr float KeysWidth = 330;
constexpr float ActionWidth = 470;
constexpr float ColumnGap = 24;
// The two columns together are centred on the card.
constexpr float MiddleX = (KeysWidth - ActionWidth) / 2;

Text& Cell(SceneObject& row, const std::string& name, const std::string& key, HorizontalAlign align, bool bold) {
    Text& text = Widgets::InkText(row, name, "", FontSize);
    text.style.horizontal = align;
    text.style.bold = bold;
    // A row is a single line high, so the text must not break into a second one.
    text.style.wrap = false;
    Widgets::Localize(text.Object(), key);
    return text;
}

}  // namespace

// With six rows this is 60 + 6 * 42 = 312.
float ShortcutsSectionHeight() { return TitleHeight + RowHeight * static_cast<float>(std::size(Rows)); }

void BuildShortcutsSection(SceneObject& card, float top) {
    SceneObject& section = CreateUIObject(card, "Shortcuts");
    Place(section, {0.5f, 1}, {KeysWidth + ColumnGap + ActionWidth, ShortcutsSectionHeight()}, {0, -top}, {0.5f, 1});
    Text& title = Widgets::InkText(section, "shortcutsTitle", "", 40);
    Place(title.Object(), {0.5f, 1}, {800, TitleHeight}, {0, 0}, {0.5f, 1});
    Widgets::Localize(title.Object(), "shortcutsTitle");
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const std::string name = Rows[i];
        SceneObject& row = CreateUIObject(section, "shortcut" + name);
        // Row 0 starts 60 below the section's top and row 5 at 270, ending at 312, the section's
        // height.
        Place(row, {0.5f, 1}, {KeysWidth + ColumnGap + ActionWidth, RowHeight},
              {0, -TitleHeight - RowHeight * static_cast<float>(i)}, {0.5f, 1});
        Text& keys = Cell(row, "Keys", "shortcut" + name + "Keys", HorizontalAlign::Right, true);
        // MiddleX is (330 - 470) / 2 = -70, so the keys end at -82 and begin at -412.
        Place(keys.Object(), {0.5f, 0.5f}, {KeysWidth, RowHeight}, {MiddleX - ColumnGap / 2, 0}, {1, 0.5f});
        Text& action = Cell(row, "Action", "shortcut" + name, HorizontalAlign::Left, false);
        // Starts at -58 and ends at 412, which mirrors the keys' outer edge and leaves the gap of
        // 24 between the columns.
        Place(action.Object(), {0.5f, 0.5f}, {ActionWidth, RowHeight}, {MiddleX + ColumnGap / 2, 0}, {0, 0.5f});
    }
}

}  // namespace Tallgrass::Presentation::Panels
