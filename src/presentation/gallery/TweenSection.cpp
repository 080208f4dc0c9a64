/*
 * Builds a gallery card that plays the game's helper animations on small sample panels, one button
 * for each animation. The samples and the on/off state of the repeating animations live in one
 * shared record, held by the button handlers and by a ticker that prints the arrow's angle. The
 * tween runner is ensured first, then the samples are made, and the buttons come last.
 */
#include "presentation/gallery/TweenSection.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/gallery/GalleryStyle.h"
#include "presentation/gallery/GalleryTicker.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;
using Animations::AnimationsController;
using Models::Animations::AnimationCancelType;

namespace {

// A labelled sample with a canvas group, as every animated panel of the game has.
SceneObject& Sample(SceneObject& parent, const std::string& name, const std::string& label, const Color& colour,
                    Vector2 size, Vector2 position) {
    SceneObject& sample = CreateUIObject(parent, name);
    // The position is that of the sample's centre, measured from the stage's top left corner, so
    // scaling or turning a sample leaves it in place.
    Place(sample, {0, 1}, size, position, {0.5f, 0.5f});
    AddPanel(sample, colour, 14);
    sample.AddComponent<CanvasGroup>();
    Text& text = CreateText(sample, "Label", label, 24, Style::Cream);
    Stretch(text.Object());
    text.style.outlineWidth = 2;
    text.style.outlineColor = Style::Ink;
    return sample;
}

// State shared by the handlers and the ticker through a shared pointer, which keeps it alive after
// the builder returns. The pointers do not own their objects, which belong to the scene, and the
// handlers use them without a null check, so all samples must be filled in before a button can be
// pressed.
struct Samples {
    SceneObject* panel = nullptr;
    SceneObject* drawer = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* pulse = nullptr;
    SceneObject* amount = nullptr;
    SceneObject* arrow = nullptr;
    SceneObject* levelUp = nullptr;
    Text* spin = nullptr;
    bool drawerOut = false;
    bool hinting = false;
    bool pulsing = false;
    // Zero means that no wobble is running; otherwise this is the id needed to cancel it.
    int shakeId = 0;
};

// Lists the animations in a table and lays them out as three rows of three buttons. Each button
// keeps its own copy of its action, and with it a share of the state, so the local table may go
// when the method returns.
void AddButtons(SceneObject& body, const std::shared_ptr<Samples>& s) {
    struct Action {
        const char* name;
        const char* label;
        Color colour;
        std::function<void()> run;
    };
    // Two presses of Hint, Pulse or Wobble stop what the first started.
    const std::vector<Action> actions = {
        {"btnPopup", "Pop-up", Style::Leaf,
         [s] { AnimationsController::Popup(*s->panel, AnimationCancelType::CancelIfPlaying, 0.5f, 0.f); }},
        {"btnFadeOut", "Fade out", Style::Berry,
         [s] { AnimationsController::FadeOut(*s->panel, AnimationCancelType::CancelIfPlaying, 0.3f, 0.f); }},
        {"btnFadeIn", "Fade in", Style::Water,
         [s] {
             AnimationsController::FadeIn(*s->panel, AnimationsController::Ease::InSine,
                                          AnimationCancelType::DontCancel, nullptr, 0.3f, 0.f);
         }},
        {"btnSlide", "Slide", Style::Pumpkin,
         [s] {
             Transform& t = s->drawer->GetTransform();
             // The flag flips before the target is chosen, so the first press moves to -30 and the
             // second back to 0. The move starts from the current position, so a press in
             // mid-slide turns back from there.
             s->drawerOut = !s->drawerOut;
             AnimationsController::MoveLocal(t, t.localPosition, {0, s->drawerOut ? -30.f : 0.f, 0},
                                             AnimationCancelType::CancelIfPlaying, 0.5f, 0.f);
         }},
        {"btnPingPongMove", "Hint", Style::Wood,
         [s] {
             auto& rect = RectOf(*s->hint);
             s->hinting = !s->hinting;
             // The running tween is cancelled before the position is reset, or it could overwrite
             // the reset. The reset returns the sample to the place it was built at, since a
             // cancel may come anywhere along the path; a change of that place in the builder must
             // be made here too.
             AnimationsController::CancelAnimation(rect);
             rect.anchoredPosition = {228, -40};
             if (s->hinting)
                 AnimationsController::PingPongMoveUI(rect, {228, -70}, 0.5f, AnimationCancelType::CancelIfPlaying);
         }},
        {"btnPingPongScale", "Pulse", Style::DarkGrass,
         [s] {
             auto& rect = RectOf(*s->pulse);
             s->pulsing = !s->pulsing;
             // Same order as for Hint: cancel, restore the full scale, then start again only if
             // switched on. Without the restore, the next pulse would begin from a scale left over
             // from the last.
             AnimationsController::CancelAnimation(rect);
             s->pulse->GetTransform().localScale = {1, 1, 1};
             if (s->pulsing)
                 AnimationsController::PingPongScaleUI(rect, 1.4f, 0.4f, AnimationsController::Ease::Linear,
                                                       AnimationCancelType::CancelIfPlaying);
         }},
        {"btnBonusFlight", "+Bonus", Style::Straw,
         [s] { AnimationsController::AnimateCollectedBonusText(*s->amount, {0, 0, 0}, {0, 70, 0}); }},
        {"btnIndicator", "Arrow", Style::Ink, [s] { AnimationsController::AnimateIndicator(*s->arrow); }},
        {"btnShake", "Wobble", Style::Berry,
         [s] {
             // This one is tracked by the id that Shake returns and not by a flag, so the stop
             // branch must clear the id, or the next press would cancel again instead of starting.
             if (s->shakeId != 0) {
                 AnimationsController::CancelAnimation(s->shakeId);
                 s->shakeId = 0;
                 return;
             }
             s->shakeId =
                 AnimationsController::Shake(RectOf(*s->levelUp), AnimationsController::IndicatorCurve(), 1.f);
         }},
    };
    SceneObject& grid = CreateUIObject(body, "Buttons");
    // The size follows from the buttons: 3 x 148 plus 2 gaps of 8 is 460 wide, and rows of 30
    // placed 35 apart make 2 x 35 + 30 = 100 high.
    Place(grid, {0.5f, 0}, {460, 100}, {0, 0}, {0.5f, 0});
    for (int row = 0; row < 3; ++row) {
        SceneObject& line = CreateUIObject(grid, "Row" + std::to_string(row));
        Place(line, {0.5f, 1}, {460, 30}, {0, -static_cast<float>(row) * 35}, {0.5f, 1});
        auto& layout = line.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = 8;
        for (int column = 0; column < 3; ++column) {
            // Row 1, column 2 gives index 5, which is Pulse. The index is not checked, so the
            // table must hold at least nine entries.
            const Action& action = actions[static_cast<std::size_t>(row * 3 + column)];
            Button& button = CreateButton(line, action.name, action.label, action.colour, 20);
            RectOf(button.Object()).sizeDelta = {148, 30};
            button.onClick.AddListener(action.run);
        }
    }
}

}  // namespace

GallerySection TweenSection() {
    return {"Tweens", "Animations", [](SceneObject& body, GalleryContext&) {
                // The gallery has no game scene around it; bring a tween runner if none runs.
                if (Servarium::GetServicesCount<Tweening::TweenRunner>() == 0)
                    body.AddComponent<Tweening::TweenDriver>();

                auto s = std::make_shared<Samples>();
                SceneObject& stage = CreateUIObject(body, "Stage");
                // The inset of 104 keeps the stage clear of the button grid, which is 100 high.
                Stretch(stage, {0, 0, 0, 104});
                s->panel = &Sample(stage, "SamplePanel", "Panel", Style::Leaf, {84, 50}, {46, -40});
                s->drawer = &Sample(stage, "Drawer", "Drawer", Style::Pumpkin, {84, 40}, {140, -40});
                s->hint = &Sample(stage, "Hint", "Hint", Style::Wood, {64, 40}, {228, -40});
                s->pulse = &Sample(stage, "Pulse", "Pulse", Style::DarkGrass, {64, 40}, {300, -40});
                s->arrow = &Sample(stage, "Arrow", "V", Style::Ink, {40, 40}, {362, -40});
                s->levelUp = &Sample(stage, "LevelUpSample", "Lv up", Style::Berry, {74, 40}, {422, -40});
                s->amount = &Sample(stage, "CollectedAmount", "+1.5K", Style::Straw, {70, 30}, {46, -40});
                // The amount shares its position with the first panel and would cover it, so it
                // starts hidden.
                s->amount->SetActive(false);

                Text& spin = CreateText(stage, "Spin", "", 16, Style::Ink);
                // Placed at the arrow's own x, 362, so that the reading stands under it.
                Place(spin.Object(), {0, 1}, {90, 20}, {362, -74}, {0.5f, 0.5f});
                s->spin = &spin;
                // The arrow spins about the vertical axis, which a flat panel cannot show.
                body.AddComponent<GalleryTicker>([s](float) {
                    const float turn = s->arrow->GetTransform().localRotation.EulerAngles().y;
                    // The remainder is taken after rounding, so 359.6 becomes 360 and prints as 0
                    // instead of 360.
                    s->spin->text = "spin " + std::to_string(static_cast<int>(std::lround(turn)) % 360) + "\u00B0";
                });
                AddButtons(body, s);
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
