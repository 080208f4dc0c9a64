/*
 * Builds the settings panel and the button that opens it, and fills the controller's fields with
 * the objects, sprites and addresses it works on. The card is laid out from the top down: title,
 * switches, language row, links, version line; its height follows from the number of links. Clicks
 * reach the controller through listeners that hold it by reference. The credits and options pages
 * are made after the card, so what refers to them has to look them up at the click.
 */
#include "presentation/panels/settings/SettingsPanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/audio/AudioOutput.h"
#include "presentation/diagnostics/SpriteController.h"
#include "presentation/diagnostics/Vibration.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/panels/settings/SettingsParts.h"
#include "presentation/panels/settings/SettingsUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"
#include "services/links/Links.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr float CardWidth = 880;
// Measured from the card's top edge. It has to stay below the language row, which starts at 476.
constexpr float LinksTop = 656;
constexpr float LinkSpacing = 26;
// Under the links: the version line and the card's margin.
constexpr float CardFoot = 150;
// Four switches in a row; a label may take two lines.
constexpr float SwitchSize = 170;
// Columns run from -1.5 to 1.5, so the outer switches are centred at -300 and 300 and end 385 from
// the middle, inside the card's half width of 440.
constexpr float SwitchSpacing = 200;
// Narrower than the spacing, so that neighbouring labels keep apart at any text size.
constexpr Vector2 SwitchLabelSize{190, 96};
constexpr Vector2 LinkButtonSize{660, 120};

// A round switch with its icon (named after the controller's field) and its label below.
// `column` counts from the middle of the row.
Image& Switch(SceneObject& card, const std::string& name, const std::string& iconName, const std::string& labelKey,
              float column, std::function<void()> toggle) {
    // Built without a sprite: the controller sets the True or False icon once it has read the
    // saved switch.
    Button& button = Widgets::RoundIconButton(card, name, nullptr, Style::Leaf, SwitchSize);
    Place(button.Object(), {0.5f, 1}, {SwitchSize, SwitchSize}, {column * SwitchSpacing, -170}, {0.5f, 1});
    button.onClick.AddListener(std::move(toggle));
    // The path has to match the names that RoundIconButton gives its children.
    SceneObject& icon = *button.Object().Find("Face/Icon");
    icon.SetName(iconName);
    Text& label = Widgets::InkText(card, name + "Label", "", 36);
    label.style.vertical = VerticalAlign::Top;
    // The switch ends 340 below the card's top, so the label starts 10 under it; at 96 tall it
    // ends at 446, 30 above the language row.
    Place(label.Object(), {0.5f, 1}, SwitchLabelSize, {column * SwitchSpacing, -350}, {0.5f, 1});
    Widgets::Localize(label.Object(), labelKey);
    return *icon.GetComponent<Image>();
}

// A link button of the column; a link that is not there leaves its button hidden.
Button& LinkButton(SceneObject& column, const std::string& name, const std::string& labelKey, const Color& color,
                   const SpritePtr& icon, bool shown) {
    Button& button = Widgets::GameButton(column, name, "", color, LinkButtonSize, 42);
    Widgets::Localize(button.Object(), labelKey);
    // GameButton has to name these children "Face" and "Label", as the paths here expect.
    SceneObject& face = *button.Object().Find("Face");
    // The label keeps clear of the icon.
    Stretch(*face.Find("Label"), {120, 24, 4, 4});
    Image& image = CreateImage(face, "Icon", icon);
    Place(image.Object(), {0, 0.5f}, {80, 80}, {30, 0}, {0, 0.5f});
    // The icon is no pointer target, so it does not get between the pointer and the button.
    image.raycastTarget = false;
    // Hidden instead of left out, so that the caller always gets a button to add its listener to.
    button.Object().SetActive(shown);
    return button;
}

// Collects up to eight sprites, one for each switch and state, such as "Sound-True". One that is
// not found is left out here; the controller logs an error when it needs that icon.
std::vector<SpritePtr> SettingsIcons() {
    std::vector<SpritePtr> icons;
    for (const char* name : {"Sound-", "Music-", "Vib-", "Motion-"})
        for (const char* state : {"True", "False"})
            if (SpritePtr sprite = Models::SpriteController::GetSprite(name, state)) icons.push_back(std::move(sprite));
    return icons;
}

}  // namespace

SettingsUIController& BuildSettingsPanel(const Hud::HudParts& hud, SceneObject& audio, const SpriteLibrary& sprites) {
    // Read before any object is made, so a malformed file throws while the HUD is still untouched.
    const Services::Links::Links links = Services::Links::Links::Read();

    SceneObject& panel = CreateUIObject(hud.panels, "SettingsPanel");
    Stretch(panel);
    auto& controller = panel.AddComponent<SettingsUIController>();
    // The controller's Start reads several of these fields, among them the sprites and the music
    // channel, so they must be filled before it runs.
    controller.storePageAddress = links.StorePage();
    controller.communityAddress = links.community;
    controller.settingsButtonsSprites = SettingsIcons();
    controller.vibrate = Diagnostics::Vibration::Vibrate;
    // Without an AudioOutput the field stays null, and the controller then leaves the music alone.
    if (auto* output = audio.GetComponent<Audio::AudioOutput>()) controller.mainThemeAudioSource = &output->MusicChannel();

    Button& open = Widgets::RoundIconButton(hud.bottomBar, "btnSettings", sprites.GetSprite("Images/UI/Settings/Gear"),
                                            Style::Wood, Hud::Layout::BottomButtonSize);
    Hud::Layout::PlaceInBottomBar(open.Object(), Hud::Layout::BottomSlot::Settings);
    // This button sits on the bottom bar, not under the panel, so the controller must outlive it
    // or at least its clicks.
    open.onClick.AddListener([&controller] { controller.OpenPanel(); });

    // The card holds the links there are: the options, the credits, and the store page
    // and community chat when the game has them.
    const int linkCount = 2 + !controller.storePageAddress.empty() + !controller.communityAddress.empty();
    // Four links take 4 * 120 + 3 * 26 = 558, which makes the card 656 + 558 + 150 = 1364 tall;
    // with only the two fixed links it is 266 and 1072. The count must follow the same conditions
    // that show or hide the buttons below.
    const float linksHeight = static_cast<float>(linkCount) * LinkButtonSize.y + static_cast<float>(linkCount - 1) * LinkSpacing;
    SceneObject& card = Widgets::Card(panel, "settingsPanelGO", {CardWidth, LinksTop + linksHeight + CardFoot});
    card.AddComponent<CanvasGroup>();
    controller.settingsPanelGO = &card;

    Text& title = Widgets::InkText(card, "settingsTitle", "", 64);
    Place(title.Object(), {0.5f, 1}, {640, 100}, {0, -40}, {0.5f, 1});
    Widgets::Localize(title.Object(), "settingsTitle");
    Widgets::CloseButton(card).onClick.AddListener([&controller] { controller.ClosePanel(); });

    // Each Switch returns its icon image, which the controller keeps so that it can swap the
    // sprite on a toggle.
    controller.soundButtonImage =
        &Switch(card, "btnSound", "soundButtonImage", "sound", -1.5f, [&controller] { controller.ToggleSound(); });
    controller.musicButtonImage =
        &Switch(card, "btnMusic", "musicButtonImage", "music", -0.5f, [&controller] { controller.ToggleMusic(); });
    controller.vibrationButtonImage = &Switch(card, "btnVibration", "vibrationButtonImage", "vibration", 0.5f,
                                              [&controller] { controller.ToggleVibration(); });
    controller.reduceMotionButtonImage = &Switch(card, "btnReduceMotion", "reduceMotionButtonImage", "reduceMotion",
                                                 1.5f, [&controller] { controller.ToggleReduceMotion(); });

    SceneObject& column = CreateUIObject(card, "Links");
    Place(column, {0.5f, 1}, {LinkButtonSize.x, linksHeight}, {0, -LinksTop}, {0.5f, 1});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    // The same spacing went into linksHeight, so the shown buttons fill the column exactly.
    layout.spacing = LinkSpacing;
    layout.childAlignment = 0.5f;
    // The buttons keep the size LinkButton gave them.
    layout.controlChildSize = false;
    LinkButton(column, "btnRateUs", "rateUs", Style::Pumpkin, sprites.GetSprite("Images/UI/Common/Star"),
               !controller.storePageAddress.empty())
        .onClick.AddListener([&controller] { controller.RateUsButton(); });
    LinkButton(column, "btnCommunity", "community", Style::Water, sprites.GetSprite("Images/UI/Settings/Community"),
               !controller.communityAddress.empty())
        .onClick.AddListener([&controller] { controller.OpenDiscordLink(); });
    // optionsPanelGO is still null here. The listener reads it through the controller at the
    // click, when the page has been built.
    LinkButton(column, "btnOptions", "options", Style::Leaf, sprites.GetSprite("Images/UI/Settings/Options"), true)
        .onClick.AddListener([&controller] { controller.OpenSubPage(*controller.optionsPanelGO); });
    LinkButton(column, "btnCredits", "credits", Style::Straw, sprites.GetSprite("Images/UI/Settings/Credits"), true)
        .onClick.AddListener([&controller] { controller.OpenCredits(); });

    Text& version = Widgets::InkText(card, "versionText", "", 32);
    version.style.bold = false;
    // Reaches from 36 to 96 above the card's bottom edge, within the 150 that CardFoot keeps free
    // below the links.
    Place(version.Object(), {0.5f, 0}, {640, 60}, {0, 36}, {0.5f, 0});
    controller.versionText = &version;

    // Last on the card, so its list opens over the links.
    BuildLanguagePicker(card, 476, sprites);
    card.SetActive(false);

    // Both pages are children of the panel and not of the card, so they can show while the card
    // fades out.
    controller.creditsPanelGO = &BuildCreditsPanel(panel, links, controller);
    controller.optionsPanelGO = &BuildOptionsPanel(panel, controller, sprites);
    // Goes on the panels' canvas beside the settings panel, so it does not depend on the settings
    // being open.
    BuildRateUsPrompt(hud.panels, controller.storePageAddress, sprites);
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
