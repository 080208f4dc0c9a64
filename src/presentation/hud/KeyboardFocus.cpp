/*
 * Keeps a ring round one button and turns key presses into moves of that ring or clicks on its
 * button. OnKey leads to Move, which picks the next button and passes it to FocusOn, or to Press.
 * The focused button is held in three pointers that FocusOn sets together and Clear resets
 * together. Since the button can vanish at any time, FocusAlive has to be asked before any of them
 * is followed. LateUpdate repeats that check each frame and lets ShowRing follow the button.
 */
#include "presentation/hud/KeyboardFocus.h"

#include <algorithm>

#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "presentation/hud/FocusOrder.h"
#include "presentation/hud/UIController.h"
#include "presentation/widgets/FocusRing.h"

namespace Tallgrass::Presentation::Hud {
namespace {

// How far the ring stands out from its button, canvas units.
constexpr float RingMargin = 14;
// Above the panels and the dim layer, below the splash.
constexpr int RingCanvasOrder = 90;

// One group an object is the norm; walking with GetComponent keeps the frame free of
// allocations.
float AlphaOf(const Engine::SceneObject& object) {
    // Groups multiply up the tree: 0.5 inside 0.8 gives 0.4. Disabled groups are skipped, and
    // without a group the result is 1.
    float alpha = 1;
    for (const Engine::SceneObject* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<Engine::CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    return alpha;
}

}  // namespace

KeyboardFocus::KeyboardFocus(Engine::Input& input) {
    keys = input.KeyPressed.Subscribe([this](Engine::KeyPress press) { OnKey(press); });
    // Only the press phase clears the ring, so merely moving the mouse keeps it.
    pointers = input.PointerChanged.Subscribe([this](const Engine::PointerEvent& e) {
        if (e.phase == Engine::PointerPhase::Pressed) Clear();
    });
}

void KeyboardFocus::Awake() {
    Engine::SceneObject& ringObject = Engine::CreateUIObject(Object(), "FocusRing");
    // Anchor and pivot are both the lower left corner, so ShowRing can use the corner of a screen
    // rectangle as the position directly.
    ringRect = &Engine::Place(ringObject, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    ring = &ringObject.AddComponent<Widgets::FocusRing>();
    ringObject.SetActive(false);
}

// May stay null when no UIController is registered; the checks for a change of panel are then
// skipped.
void KeyboardFocus::Start() { ui = Servarium::RequestIfRegistered<UIController>(); }

void KeyboardFocus::OnKey(const Engine::KeyPress& press) {
    if (press.key == Engine::Key::Tab && !press.alt) Move(press.shift);
    // Alt+Enter is the window's own (fullscreen).
    if (press.key == Engine::Key::Enter && !press.alt) Press();
}

void KeyboardFocus::Move(bool backwards) {
    // Asked anew on each move, since panels and buttons come and go between presses.
    const std::vector<Engine::Button*> order = FocusOrder(GetScene());
    if (order.empty()) return Clear();
    // Only addresses are compared here, so a button that is already gone does no harm. It is not
    // found, and the ring starts again at the first button, or at the last when going backwards.
    auto at = focused ? std::find(order.begin(), order.end(), focused) : order.end();
    std::size_t next = 0;
    // Going back adds size - 1 instead of subtracting 1, which keeps the unsigned index from
    // dropping below zero. With 5 buttons, back from 0 gives (0 + 4) % 5 = 4, and forward from 4
    // gives (4 + 1) % 5 = 0.
    if (at == order.end())
        next = backwards ? order.size() - 1 : 0;
    else
        next = (static_cast<std::size_t>(at - order.begin()) + (backwards ? order.size() - 1 : 1)) % order.size();
    FocusOn(*order[next]);
}

void KeyboardFocus::FocusOn(Engine::Button& button) {
    focused = &button;
    focusedComponent = &button;
    focusedObject = &button.Object();
    // Remembered so that LateUpdate can drop the ring once another panel is on top.
    panelAtFocus = ui ? ui->TopPanel() : nullptr;
    // Scrolling comes before ShowRing, which measures where the button stands.
    if (auto* list = button.Object().GetComponentInParent<Engine::ScrollRect>())
        if (auto* rect = button.Object().GetComponent<Engine::RectTransform>()) list->ScrollIntoView(*rect);
    ShowRing();
}

void KeyboardFocus::Press() {
    // Must come first, as CanFocus is handed the button itself.
    if (!FocusAlive()) return Clear();
    // The button may have been covered since it took the ring; a tap would not reach it.
    if (!CanFocus(GetScene(), *focused)) return;
    // The click may close the panel or destroy the button, so nothing is read from the focus
    // afterwards; the next LateUpdate sorts it out.
    focused->OnPointerClick(Engine::PointerEventData{});
}

// The button is known by its object, which the scene can vouch for; a button freed with
// it is never touched.
bool KeyboardFocus::FocusAlive() const {
    // The scene is asked about the address before the object is followed to IsDestroyed.
    if (!focused || !GetScene().IsAlive(focusedObject) || focusedObject->IsDestroyed()) return false;
    const auto& components = focusedObject->Components();
    // Catches a button component removed from an object that lives on, again by address alone.
    return std::any_of(components.begin(), components.end(), [this](const auto& c) { return c.get() == focusedComponent; });
}

void KeyboardFocus::Clear() {
    focused = nullptr;
    focusedComponent = nullptr;
    focusedObject = nullptr;
    // The ring is null until Awake, while the pointer handler is connected from the constructor
    // on.
    if (ringRect && ringRect->Object().ActiveSelf()) ringRect->Object().SetActive(false);
}

void KeyboardFocus::LateUpdate(float /*deltaTime*/) {
    if (!focused) return;
    // The order matters: when FocusAlive fails, the object is not touched any more.
    const bool gone = !FocusAlive() || !focusedObject->ActiveInHierarchy() || (ui && ui->TopPanel() != panelAtFocus);
    if (gone) return Clear();
    ShowRing();
}

void KeyboardFocus::ShowRing() {
    if (!ringRect || !ring || !focused) return;
    const auto* rect = focusedObject->GetComponent<Engine::RectTransform>();
    if (!rect) return Clear();
    const Engine::Rect shown = rect->ScreenRect();
    // A button at (100, 200) of 150 by 150 gets a ring at (86, 186) of 178 by 178.
    const Engine::Vector2 position = shown.Min() - Engine::Vector2{RingMargin, RingMargin};
    const Engine::Vector2 size = shown.Size() + Engine::Vector2{2 * RingMargin, 2 * RingMargin};
    // Written only when different, so a button at rest causes no changes.
    if (ringRect->anchoredPosition != position) ringRect->anchoredPosition = position;
    if (ringRect->sizeDelta != size) ringRect->sizeDelta = size;
    const float alpha = AlphaOf(*focusedObject);
    if (ring->color.a != alpha) ring->color.a = alpha;
    const auto* list = focusedObject->GetComponentInParent<Engine::ScrollRect>();
    const auto* view = list ? list->Object().GetComponent<Engine::RectTransform>() : nullptr;
    ring->clipped = view != nullptr;
    if (view) {
        const Engine::Rect viewRect = view->ScreenRect();
        // The list's view is widened by the ring's margin, so a button flush with the edge keeps
        // its whole ring while one scrolled away has it cut off.
        ring->clip = {viewRect.x - RingMargin, viewRect.y - RingMargin, viewRect.width + 2 * RingMargin,
                      viewRect.height + 2 * RingMargin};
    }
    // Shown last, once place, fade and clip are right, so the ring never appears at its previous
    // button.
    if (!ringRect->Object().ActiveSelf()) ringRect->Object().SetActive(true);
}

KeyboardFocus& AddKeyboardFocus(Engine::Application& app) {
    Engine::SceneObject& canvas = Engine::CreateCanvas(app.GetScene(), "KeyboardFocus", RingCanvasOrder);
    return canvas.AddComponent<KeyboardFocus>(app.GetInput());
}

}  // namespace Tallgrass::Presentation::Hud
