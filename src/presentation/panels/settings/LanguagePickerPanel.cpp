/*
 * Builds the language row of the settings card and the drop-down list that belongs to it, and
 * wires both to a LanguagePicker on the row. The picker's pointers and entries are filled in as
 * the parts are made, and the click listeners call back into it. The list is sized from the
 * languages L10n reports, so another language needs no change here.
 */
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/settings/LanguagePicker.h"
#include "presentation/panels/settings/SettingsParts.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr float RowWidth = 760;
constexpr Vector2 PickerSize{420, 120};
constexpr float EntryHeight = 110;
constexpr float EntrySpacing = 16;
constexpr float ListPadding = 22;

}  // namespace

void BuildLanguagePicker(SceneObject& card, float top, const SpriteLibrary& sprites) {
    SceneObject& row = CreateUIObject(card, "Language");
    Place(row, {0.5f, 1}, {RowWidth, PickerSize.y}, {0, -top}, {0.5f, 1});
    auto& picker = row.AddComponent<LanguagePicker>();

    Text& label = Widgets::InkText(row, "languageLabel", "", 44);
    label.style.horizontal = HorizontalAlign::Left;
    Place(label.Object(), {0, 0.5f}, {320, PickerSize.y}, {0, 0}, {0, 0.5f});
    Widgets::Localize(label.Object(), "language");

    Button& button = Widgets::GameButton(row, "btnLanguage", "", Style::Water, PickerSize, 44);
    Place(button.Object(), {1, 0.5f}, PickerSize, {0, 0}, {1, 0.5f});
    SceneObject& face = *button.Object().Find("Face");
    Image& globe = CreateImage(face, "Globe", sprites.GetSprite("Images/UI/Settings/Language"));
    Place(globe.Object(), {0, 0.5f}, {76, 76}, {24, 0}, {0, 0.5f});
    // The picture lies over the button and must not catch the pointer, or clicks on it would miss
    // the button.
    globe.raycastTarget = false;
    Text& current = *face.Find("Label")->GetComponent<Text>();
    // The globe ends at 24 + 76 = 100, so the language's name starts at 110 to stay clear of it.
    Stretch(current.Object(), {110, 16, 4, 4});
    picker.currentLanguageText = &current;
    button.onClick.AddListener([&picker] { picker.ToggleList(); });

    // The list drops below the button, over what the card shows there.
    const std::vector<std::string> languages = Services::Localization::L10n::t().Languages();
    // Spacing lies only between entries, so the last one is taken off again: 3 languages give 44 +
    // 3 * 126 - 16 = 406. Changing the entry height, spacing or padding changes this together with
    // the layout below, which uses the same constants.
    const float listHeight =
        ListPadding * 2 + static_cast<float>(languages.size()) * (EntryHeight + EntrySpacing) - EntrySpacing;
    SceneObject& list = CreateUIObject(card, "LanguageList");
    // Centres the list under the button, which sits at the row's right end: 760 / 2 - 420 / 2 =
    // 170 right of the card's middle. The list is 464 wide, so its padding reaches 22 past the
    // button on each side, and it starts 10 below it.
    Place(list, {0.5f, 1}, {PickerSize.x + ListPadding * 2, listHeight},
          {RowWidth / 2 - PickerSize.x / 2, -(top + PickerSize.y + 10)}, {0.5f, 1});
    Image& back = AddPanel(list, Style::Cream, Style::CardRadius);
    back.borderWidth = 6;
    back.borderColor = Style::DarkWood;
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.padding = {ListPadding, ListPadding, ListPadding, ListPadding};
    layout.spacing = EntrySpacing;
    layout.controlChildSize = true;
    for (const std::string& language : languages) {
        Button& entry = Widgets::GameButton(list, language, language, Style::Wood, {PickerSize.x, EntryHeight}, 42);
        Image& check = CreateImage(*entry.Object().Find("Face"), "Check", sprites.GetSprite("Images/UI/Settings/Check"));
        Place(check.Object(), {1, 0.5f}, {64, 64}, {-20, 0}, {1, 0.5f});
        check.raycastTarget = false;
        // The language is captured by value because the vector it comes from ends with this
        // function.
        entry.onClick.AddListener([&picker, language] { picker.Choose(language); });
        // Refresh uses this pair to show the check of the current language and hide the others.
        picker.entries.push_back({language, &check.Object()});
    }
    picker.languageList = &list;
    // Closed here by hand, as the picker learns of the list only in the line above and an earlier
    // OnEnable could not have hidden it.
    list.SetActive(false);
}

}  // namespace Tallgrass::Presentation::Panels
