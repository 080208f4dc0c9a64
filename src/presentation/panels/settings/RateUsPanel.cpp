/*
 * Builds the rate prompt: a panel object that carries the controller, and on it a card with title,
 * stars, text and three answer buttons. A click goes from the button's listener through Answer to
 * ResponseRateUs, with the number of the answer. Only the card is switched off at the end, not the
 * panel the controller sits on.
 */
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/settings/RateUsController.h"
#include "presentation/panels/settings/SettingsParts.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr Vector2 CardSize{860, 980};
constexpr int Stars = 5;
constexpr float StarSize = 110;

// The answer goes to the controller while it is there: it leaves once the prompt is
// done with for good, and its prompt may still be fading.
void Answer(SceneObject& panel, int response) {
    // Looked up at each click instead of captured, so no button keeps a pointer to a controller
    // that has left.
    if (auto* controller = panel.GetComponent<RateUsController>(); controller && !controller->IsDestroyed())
        controller->ResponseRateUs(response);
}

Button& AnswerButton(SceneObject& card, SceneObject& panel, const std::string& name, const std::string& key,
                     const Color& color, Vector2 size, Vector2 at, int response) {
    Button& button = Widgets::GameButton(card, name, "", color, size, 46);
    Place(button.Object(), {0.5f, 0}, size, at, {0.5f, 0});
    Widgets::Localize(button.Object(), key);
    // The listener holds the panel by reference, so the panel must live as long as the button,
    // which sits on the panel's card.
    button.onClick.AddListener([&panel, response] { Answer(panel, response); });
    return button;
}

}  // namespace

void BuildRateUsPrompt(SceneObject& panels, const std::string& storePage, const SpriteLibrary& sprites) {
    SceneObject& panel = CreateUIObject(panels, "RateUsPanel");
    Stretch(panel);
    auto& controller = panel.AddComponent<RateUsController>();
    controller.storePageAddress = storePage;

    SceneObject& card = Widgets::Card(panel, "rateUsPanel", CardSize);
    card.AddComponent<CanvasGroup>();
    controller.rateUsPanel = &card;

    Text& title = Widgets::InkText(card, "rateUsTitle", "", 62);
    Place(title.Object(), {0.5f, 1}, {760, 100}, {0, -50}, {0.5f, 1});
    Widgets::Localize(title.Object(), "rateUsTitle");

    SceneObject& stars = CreateUIObject(card, "Stars");
    // Five stars of 110 make a row 550 wide, centred under the title.
    Place(stars, {0.5f, 1}, {Stars * StarSize, StarSize}, {0, -170}, {0.5f, 1});
    for (int i = 0; i < Stars; ++i) {
        Image& star = CreateImage(stars, "Star", sprites.GetSprite("Images/UI/Common/Star"));
        // Placed from the row's left edge: star 0 starts at 0, star 4 at 440 and ends at 550, the
        // row's full width.
        Place(star.Object(), {0, 0.5f}, {StarSize, StarSize}, {i * StarSize, 0}, {0, 0.5f});
        star.raycastTarget = false;
    }

    Text& text = Widgets::InkText(card, "rateUsText", "", 42);
    text.style.bold = false;
    Place(text.Object(), {0.5f, 1}, {720, 170}, {0, -310}, {0.5f, 1});
    Widgets::Localize(text.Object(), "rateUsText");

    // Offsets count up from the card's bottom edge: this button spans 250 to 400, the lower pair
    // 70 to 190. The pair, each 330 wide and centred at -180 and 180, keeps a gap of 30.
    AnswerButton(card, panel, "btnRateNow", "rateNow", Style::Leaf, {600, 150}, {0, 250}, RateUsController::RateNow);
    AnswerButton(card, panel, "btnLater", "later", Style::Straw, {330, 120}, {-180, 70}, RateUsController::Later);
    AnswerButton(card, panel, "btnNever", "never", Style::Wood, {330, 120}, {180, 70}, RateUsController::Never);
    card.SetActive(false);
}

}  // namespace Tallgrass::Presentation::Panels
