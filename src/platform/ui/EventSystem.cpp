/*
 * Turns raw pointer and wheel events into handler calls on scene objects. Each event is
 * hit-tested, the nearest suitable handler is looked up from the hit object towards the root, and
 * the call goes to the active components there that implement the interface. A record per pointer
 * id lives from press to release and carries the press, drag and hover targets between events.
 * Those targets are raw pointers, so they are checked against the scene before reuse.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace Tallgrass::Engine {
namespace {

// The nearest object from `from` upwards with an enabled component implementing I.
template <typename I>
SceneObject* FindHandler(SceneObject* from) {
    // Inactive or destroyed components are passed over, so the search can go on to a handler
    // further up.
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroyed() && dynamic_cast<I*>(c.get())) return o;
    return nullptr;
}

template <typename I, typename Call>
void Send(SceneObject* target, Call call) {
    if (!target) return;
    // Receivers are gathered first, so a handler that adds components does not disturb the walk.
    // Their state is tested just before each call, because an earlier handler may have disabled a
    // later one.
    std::vector<Component*> receivers;
    for (const auto& c : target->Components())
        if (dynamic_cast<I*>(c.get())) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) call(*dynamic_cast<I*>(c));
}

}  // namespace

void EventSystem::SetScene(Scene* value) {
    scene = value;
    // The records point into the previous scene. A pointer still held down is ignored from here
    // until its next press.
    pointers.clear();
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<UIRaycastResult>& results) const {
    results.clear();
    // Without a scene the list stays empty, so callers see no hit.
    if (scene) UIRaycastAll(*scene, screenPoint, results);
}

std::vector<UIRaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<UIRaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const {
    // `scratch` is shared with TopHit and overwritten by each query, so no result may be kept in
    // it across calls.
    RaycastAll(screenPoint, scratch);
    return !scratch.empty();
}

SceneObject* EventSystem::TopHit(Vector2 screenPoint) const {
    RaycastAll(screenPoint, scratch);
    return scratch.empty() ? nullptr : scratch.front().object;
}

bool EventSystem::Alive(SceneObject* object) const { return object && scene && scene->IsAlive(object); }

void EventSystem::Process(const Input& input) {
    for (const PointerEvent& e : input.PointerEvents()) HandlePointer(e);
    for (const WheelEvent& e : input.WheelEvents()) HandleWheel(e);
}

void EventSystem::UpdateHover(PointerState& state, SceneObject* newHover) {
    // An object that died since the last event gets no exit call.
    if (!Alive(state.hovered)) state.hovered = nullptr;
    SceneObject* oldEnter = FindHandler<IPointerExitHandler>(state.hovered);
    SceneObject* newEnter = FindHandler<IPointerEnterHandler>(newHover);
    state.hovered = newHover;
    // Handlers are compared, not the raw hits: sliding from a button's label to its icon finds the
    // same button twice and sends nothing.
    if (oldEnter == newEnter) return;
    Send<IPointerExitHandler>(oldEnter, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    Send<IPointerEnterHandler>(newEnter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    if (!scene) return;
    if (event.phase == PointerPhase::Pressed) {
        PointerState& state = pointers[event.id];
        // Starts from an empty record, so no drag or target of an earlier press with this id
        // carries over.
        state = PointerState{};
        state.data.pointerId = event.id;
        state.data.position = state.data.pressPosition = event.position;
        SceneObject* hit = TopHit(event.position);
        state.pressTarget = hit;
        UpdateHover(state, hit);
        SceneObject* down = FindHandler<IPointerDownHandler>(hit);
        SceneObject* click = FindHandler<IPointerClickHandler>(hit);
        // An object that handles only clicks still becomes the press handler, since Release clicks
        // only when there is one.
        state.pressHandler = down ? down : click;
        state.eligibleForClick = true;
        state.dragHandler = FindHandler<IDragHandler>(hit);
        state.data.pressed = state.pressHandler;
        Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
        return;
    }
    auto it = pointers.find(event.id);
    // Moves and releases without a recorded press are dropped, which is why hover follows pressed
    // pointers only.
    if (it == pointers.end()) return;
    PointerState& state = it->second;
    if (!Alive(state.pressHandler)) state.pressHandler = nullptr;
    if (!Alive(state.dragHandler)) state.dragHandler = nullptr;
    if (!Alive(state.pressTarget)) state.pressTarget = nullptr;
    // Must come before the position is overwritten, or the delta would be zero.
    state.data.delta = event.position - state.data.position;
    state.data.position = event.position;
    if (event.phase == PointerPhase::Moved) {
        UpdateHover(state, TopHit(event.position));
        // The distance is measured from the press point, not the last move: with a threshold of
        // 20, a press at (100, 100) becomes a drag at (112, 116), exactly 20 away.
        if (state.dragHandler && !state.data.dragging &&
            Vector2::Distance(event.position, state.data.pressPosition) >= dragThreshold) {
            state.data.dragging = true;
            // The begin handler may sit higher up the tree than the object that receives the drag.
            Send<IBeginDragHandler>(FindHandler<IBeginDragHandler>(state.dragHandler),
                                    [&](IBeginDragHandler& h) { h.OnBeginDrag(state.data); });
            // The drag takes over: whatever else was pressed lets go without a click.
            if (state.pressHandler && state.pressHandler != state.dragHandler) {
                Send<IPointerUpHandler>(state.pressHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
                state.pressHandler = nullptr;
            }
            // Applies also when one object handles both press and drag; it keeps its press and
            // gets the up call on release.
            state.eligibleForClick = false;
        }
        // The move that starts a drag also delivers its first OnDrag.
        if (state.data.dragging && state.dragHandler)
            Send<IDragHandler>(state.dragHandler, [&](IDragHandler& h) { h.OnDrag(state.data); });
        return;
    }
    Release(state, event.position, event.phase == PointerPhase::Cancelled);
    pointers.erase(it);
}

void EventSystem::Release(PointerState& state, Vector2 position, bool cancelled) {
    // Up goes out first, and also on a cancel, so a button has let go before its click listeners
    // run.
    Send<IPointerUpHandler>(state.pressHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    if (!cancelled && state.eligibleForClick && state.pressHandler) {
        // The hit test is repeated at the release point. Both ends must lead to the same click
        // handler, so pressing a button's label and releasing on its background still clicks.
        SceneObject* clickNow = FindHandler<IPointerClickHandler>(TopHit(position));
        if (clickNow && clickNow == FindHandler<IPointerClickHandler>(state.pressTarget))
            Send<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
    }
    if (state.data.dragging && state.dragHandler)
        Send<IEndDragHandler>(FindHandler<IEndDragHandler>(state.dragHandler),
                              [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
    // Leaving everything sends the exit call, so nothing stays hovered once the pointer's record
    // is erased.
    UpdateHover(state, nullptr);
}

void EventSystem::HandleWheel(const WheelEvent& event) {
    if (!scene) return;
    // The wheel needs no press: it uses a temporary record and goes straight to the nearest scroll
    // handler under the pointer.
    PointerEventData data;
    data.position = event.position;
    data.scrollDelta = event.delta;
    Send<IScrollHandler>(FindHandler<IScrollHandler>(TopHit(event.position)),
                         [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace Tallgrass::Engine
