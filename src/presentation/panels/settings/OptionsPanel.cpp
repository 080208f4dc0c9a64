/*
 * Builds the options card with two rows of choices, text size and number notation, and attaches
 * the OptionsUIController that acts on them. Both rows come from the same helper, which spreads
 * any number of buttons over the row and returns the label and check of each. Those go into the
 * controller's arrays, whose order must match its lists of sizes and notations. The labels stay
 * empty here, since the controller writes them in its Refresh.
 */
#include <string>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/settings/OptionsUIController.h"
#include "presentation/panels/settings/SettingsParts.h"
#include "presentation/panels/settings/SettingsUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr Vector2 CardSize{880, 760};
constexpr float RowWidth = 760;
constexpr float ChoiceHeight = 120;
constexpr float ChoiceSpacing = 26;
constexpr float CheckSize = 56;
// The label keeps clear of the check at the button's corner.
constexpr float LabelMargin = 40;

// A row's label, left above its choices.
void RowLabel(SceneObject& card, const std::string& name, const std::string& key, float top) {
    Text& label = Widgets::InkText(card, name, "", 44);
    label.style.horizontal = HorizontalAlign::Left;
    Place(label.Object(), {0.5f, 1}, {RowWidth, 70}, {0, -top}, {0.5f, 1});
    Widgets::Localize(label.Object(), key);
}

// The `index`th of `count` buttons across the row, its label filled in by the controller
// and the check at its corner shown while it is the current choice.
OptionsUIController::Choice ChoiceButton(SceneObject& card, const std::string& name, std::size_t index,
                                         std::size_t count, float top, const SpritePtr& check,
                                         std::function<void()> choose) {
    // Shares out what the gaps leave: 3 buttons get (760 - 52) / 3 = 236 each, 2 get (760 - 26) /
    // 2 = 367. The count must be at least 1, as it is the divisor.
    const float width = (RowWidth - ChoiceSpacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    Button& button = Widgets::GameButton(card, name, "", Style::Wood, {width, ChoiceHeight}, 46);
    // Measured from the row's middle to the button's middle. Three buttons stand at -262, 0 and
    // 262, two at -196.5 and 196.5.
    const float x = -RowWidth / 2 + width / 2 + static_cast<float>(index) * (width + ChoiceSpacing);
    Place(button.Object(), {0.5f, 1}, {width, ChoiceHeight}, {x, -top}, {0.5f, 1});
    button.onClick.AddListener(std::move(choose));
    Stretch(*button.Object().Find("Face/Label"), {LabelMargin, LabelMargin, 4, 4});
    Image& mark = CreateImage(button.Object(), "Check", check);
    // Centred 8 inside the corner, the check sticks out 20 beyond the button and reaches 36 into
    // it, which the label's margin of 40 clears.
    Place(mark.Object(), {1, 1}, {CheckSize, CheckSize}, {-8, -8}, {0.5f, 0.5f});
    mark.raycastTarget = false;
    // The label is found by its path under the button, so renaming "Face" or "Label" in GameButton
    // would break this and the Stretch above.
    return {button.Object().Find("Face/Label")->GetComponent<Text>(), &mark.Object()};
}

}  // namespace

SceneObject& BuildOptionsPanel(SceneObject& panel, SettingsUIController& settings, const SpriteLibrary& sprites) {
    // Placed on the panel rather than on the card, so that hiding the card does not deactivate the
    // object the controller sits on.
    auto& options = panel.AddComponent<OptionsUIController>();
    SceneObject& card = Widgets::Card(panel, "optionsPanelGO", CardSize);
    card.AddComponent<CanvasGroup>();

    Text& title = Widgets::InkText(card, "optionsTitle", "", 64);
    Place(title.Object(), {0.5f, 1}, {640, 100}, {0, -40}, {0.5f, 1});
    Widgets::Localize(title.Object(), "options");
    Widgets::CloseButton(card).onClick.AddListener([&settings] { settings.CloseSubPage(); });

    const SpritePtr check = sprites.GetSprite("Images/UI/Settings/Check");
    // The heights are measured from the card's top: the label covers 160 to 230 and its buttons
    // 270 to 390. The second row repeats this 280 lower and ends at 670 of the card's 760.
    RowLabel(card, "textSizeLabel", "textSize", 160);
    for (std::size_t i = 0; i < OptionsUIController::TextSizes.size(); ++i) {
        const int percent = OptionsUIController::TextSizes[i];
        // Slot i must belong to TextSizes[i], because Refresh pairs the two by index when it
        // writes the label and sets the check. The percentage is captured by value, as the
        // listener outlives the loop.
        options.textSizeChoices[i] =
            ChoiceButton(card, "btnTextSize" + std::to_string(percent), i, OptionsUIController::TextSizes.size(), 270,
                         check, [&options, percent] { options.ChooseTextSize(percent); });
    }
    RowLabel(card, "numbersLabel", "numbers", 440);
    for (std::size_t i = 0; i < OptionsUIController::Notations.size(); ++i) {
        const Helpers::NumberNotation notation = OptionsUIController::Notations[i];
        // Only Scientific is told apart, so a further notation would need its own name here or
        // share the suffixes button's.
        const std::string name = notation == Helpers::NumberNotation::Scientific ? "btnNumbersScientific" : "btnNumbersSuffixes";
        options.numbersChoices[i] = ChoiceButton(card, name, i, OptionsUIController::Notations.size(), 550, check,
                                                 [&options, notation] { options.ChooseNumbers(notation); });
    }
    card.SetActive(false);
    return card;
}

}  // namespace Tallgrass::Presentation::Panels
