/*
 * Builds the credits card: title, thanks, a two-column grid of link buttons and the shortcuts
 * section below it. The positions are worked out from the number of credits first, since the
 * card's height depends on where the grid and the shortcuts end. Each button passes its address to
 * the CreditsController on the card, while the close button goes to the settings controller, which
 * must therefore outlive the card's listeners.
 */
#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/settings/CreditsController.h"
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

constexpr float CardWidth = 920;
constexpr Vector2 EntrySize{400, 124};
constexpr float ColumnSpacing = 430;
constexpr float RowStep = 140;
constexpr float FirstRowTop = 290;
// Between the last row of links and the shortcuts, and under the shortcuts.
constexpr float SectionGap = 30;
constexpr float CardFoot = 40;

// "https://www.libsdl.org/" -> "libsdl.org": where the button leads, short enough to read.
std::string HostOf(const std::string& address) {
    std::string host = address;
    if (auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
    if (host.rfind("www.", 0) == 0) host.erase(0, 4);
    if (auto slash = host.find('/'); slash != std::string::npos) host.resize(slash);
    return host;
}

// Object names are one word, so a script can click them.
std::string EntryName(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

}  // namespace

SceneObject& BuildCreditsPanel(SceneObject& panel, const Services::Links::Links& links, SettingsUIController& settings) {
    // Rounds up, so an odd last credit gets its own row: 5 credits make (5 + 1) / 2 = 3 rows.
    const std::size_t rows = (links.credits.size() + 1) / 2;
    // With 3 rows this is 290 + 2 * 140 + 124 = 694, and the shortcuts start at 724. The test for
    // zero rows keeps the unsigned rows - 1 from wrapping round; the height of one row is then
    // still reserved.
    const float linksBottom = FirstRowTop + static_cast<float>(rows > 0 ? rows - 1 : 0) * RowStep + EntrySize.y;
    const float shortcutsTop = linksBottom + SectionGap;
    SceneObject& card =
        Widgets::Card(panel, "creditsPanelGO", {CardWidth, shortcutsTop + ShortcutsSectionHeight() + CardFoot});
    card.AddComponent<CanvasGroup>();
    auto& credits = card.AddComponent<CreditsController>();

    Text& title = Widgets::InkText(card, "creditsTitle", "", 64);
    Place(title.Object(), {0.5f, 1}, {640, 100}, {0, -40}, {0.5f, 1});
    Widgets::Localize(title.Object(), "credits");
    Text& thanks = Widgets::InkText(card, "creditsThanks", "", 36);
    thanks.style.bold = false;
    Place(thanks.Object(), {0.5f, 1}, {780, 120}, {0, -140}, {0.5f, 1});
    Widgets::Localize(thanks.Object(), "creditsThanks");
    Widgets::CloseButton(card).onClick.AddListener([&settings] { settings.CloseCredits(); });

    SceneObject& list = CreateUIObject(card, "Credits");
    Stretch(list);
    for (std::size_t i = 0; i < links.credits.size(); ++i) {
        const Services::Links::CreditLink& credit = links.credits[i];
        // Even entries go left and odd ones right, 215 from the middle, which leaves 30 between
        // buttons 400 wide. Entry 3 lands at x 215, y -290 - 140 = -430.
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * ColumnSpacing;
        const float y = -FirstRowTop - static_cast<float>(i / 2) * RowStep;
        Button& entry = Widgets::GameButton(list, EntryName(credit.name), credit.name, Style::Straw, EntrySize, 38);
        Place(entry.Object(), {0.5f, 1}, EntrySize, {x, y}, {0.5f, 1});
        SceneObject& face = *entry.Object().Find("Face");
        Text& name = *face.Find("Label")->GetComponent<Text>();
        // The name and the address share the face: the insets of 50 here and 70 below push them to
        // opposite ends of its height.
        Stretch(name.Object(), {10, 10, 10, 50});
        Text& host = CreateText(face, "Address", HostOf(credit.address), 28, Style::Ink);
        host.style.bold = false;
        Stretch(host.Object(), {10, 10, 70, 8});
        // Copied for the listener, which runs long after this loop and must not depend on links
        // still existing.
        const std::string address = credit.address;
        entry.onClick.AddListener([&credits, address] { credits.OpenURL(address); });
        // A credit without an address is hidden but keeps its place, so the grid shows a gap
        // there.
        entry.Object().SetActive(!address.empty());
    }
    BuildShortcutsSection(card, shortcutsTop);
    card.SetActive(false);
    return card;
}

}  // namespace Tallgrass::Presentation::Panels
