/*
 * Turns a stream of pointer changes into batches that share one phase, and hands each batch to the
 * gestures and then to the matching event. Queue keeps `down` current as changes arrive, while
 * `batch` holds those not yet reported. A change that cannot join the batch makes Flush deliver it
 * first, as do a wheel turn and EndFrame. Frame flags are cleared by the first call of the next
 * frame, not by EndFrame, so EndFrame has to close every frame.
 */
#include "platform/input/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "core/Servarium.h"
#include "platform/input/Input.h"

namespace Tallgrass::Engine {

TouchManager::TouchManager() { Servarium::Register<TouchManager>(this); }

// Delegating first means the object is registered before any input can reach it.
TouchManager::TouchManager(Input& input, const EventSystem* eventSystem) : TouchManager() { Attach(input, eventSystem); }

TouchManager::~TouchManager() {
    if (Servarium::HasRegistered<TouchManager>(this)) Servarium::Unregister<TouchManager>(this);
}

void TouchManager::AddGesture(Gesture& gesture) {
    // Only the address is kept and a second add is ignored, so a gesture hears each change once.
    // The caller owns it and must remove it before destroying it.
    if (std::find(gestures.begin(), gestures.end(), &gesture) == gestures.end()) gestures.push_back(&gesture);
}

void TouchManager::RemoveGesture(Gesture& gesture) {
    std::erase(gestures, &gesture);
}

void TouchManager::Attach(Input& input, const EventSystem* eventSystem) {
    // Drops earlier subscriptions so that attaching twice does not deliver input twice. It also
    // nulls `ui`, so it has to run before the assignment below.
    Detach();
    ui = eventSystem;
    inputConnections.emplace_back(input.PointerChanged.Subscribe([this](const PointerEvent& e) {
        switch (e.phase) {
        case PointerPhase::Pressed: Press(e.id, e.position); break;
        case PointerPhase::Moved: Move(e.id, e.position); break;
        case PointerPhase::Released: Release(e.id, e.position); break;
        case PointerPhase::Cancelled: Cancel(e.id, e.position); break;
        }
    }));
    inputConnections.emplace_back(input.Wheel.Subscribe([this](const WheelEvent& e) { Wheel(e.position, e.delta.y); }));
    inputConnections.emplace_back(input.Back.Subscribe([this] { BackKey(); }));
    inputConnections.emplace_back(input.InputFrameEnded.Subscribe([this] { EndFrame(); }));
}

void TouchManager::Detach() {
    inputConnections.clear();
    ui = nullptr;
}

// What a frame reports lasts until the next frame's input begins, so the scene's
// update after the input sees it.
void TouchManager::OpenFrame() {
    if (frameOpen) return;
    frameOpen = true;
    backKeyDown = false;
    wheelTurned = false;
}

void TouchManager::Press(int id, Vector2 position) { Queue(Phase::Pressed, id, position); }
void TouchManager::Move(int id, Vector2 position) { Queue(Phase::Moved, id, position); }
void TouchManager::Release(int id, Vector2 position) { Queue(Phase::Released, id, position); }
void TouchManager::Cancel(int id, Vector2 position) { Queue(Phase::Cancelled, id, position); }

void TouchManager::Wheel(Vector2 position, float steps) {
    OpenFrame();
    // A zero or non-finite turn still opens the frame but reaches no gesture and does not count as
    // a touch.
    if (steps == 0 || !std::isfinite(steps)) return;
    // Pointer changes queued before the wheel turned are delivered before it, which keeps the
    // order of arrival.
    Flush();
    wheelTurned = true;
    // Notches compound: 2 steps give 1.1 * 1.1 = 1.21, and -1 gives about 0.91.
    const float scaleChange = std::pow(WheelStepScale, steps);
    const std::vector<Gesture*> recognisers = gestures;
    for (Gesture* g : recognisers) g->Wheel(position, scaleChange);
}

void TouchManager::BackKey() {
    OpenFrame();
    // Set before the event so that a handler can call ConsumeBackKey. Queued pointer changes are
    // not flushed here, so they are heard after the back key.
    backKeyDown = true;
    BackKeyPressed.Raise();
}

void TouchManager::EndFrame() {
    // A frame without input has not been opened yet; opening it here clears the flags left from
    // the frame before.
    OpenFrame();
    Flush();
    frameOpen = false;
    FrameFinished.Raise();
}

Pointer* TouchManager::FindDown(int id) {
    auto it = std::find_if(down.begin(), down.end(), [id](const Pointer& p) { return p.Id == id; });
    return it == down.end() ? nullptr : &*it;
}

void TouchManager::Queue(Phase phase, int id, Vector2 position) {
    OpenFrame();
    // A pointer's own changes in one batch would be out of order (a press, then its
    // release): close the batch first.
    auto inBatch = std::find_if(batch.begin(), batch.end(), [id](const Pointer& p) { return p.Id == id; });
    // Presses of pointers 1 and 2 share a batch, but a press and then a release of pointer 1 make
    // two. Repeated moves of one pointer may share a batch because they merge into one entry.
    if (phase != batchPhase || (inBatch != batch.end() && phase != Phase::Moved)) {
        // Runs before `down` takes in the new change, so the gestures see the pointers as they
        // stood at the end of the old batch.
        Flush();
        inBatch = batch.end();
    }
    Pointer* current = FindDown(id);
    if (phase == Phase::Pressed) {
        if (current) return;
        down.push_back(Pointer{id, position, position});
        batch.push_back(down.back());
    } else {
        // Moves of the mouse with no button held, and lifts of pointers never pressed,
        // are nobody's business.
        if (!current) return;
        if (inBatch != batch.end()) {
            // Keeps the entry's first PreviousPosition: moves from 1 to 2 to 3 are reported as one
            // move from 1 to 3.
            inBatch->Position = position;
        } else {
            batch.push_back(Pointer{id, position, current->Position});
        }
        current->PreviousPosition = current->Position;
        current->Position = position;
        // A lifted pointer leaves `down` before its batch is delivered, so a gesture can take an
        // empty `down` to mean that the last finger is up.
        if (phase != Phase::Moved) std::erase_if(down, [id](const Pointer& p) { return p.Id == id; });
    }
    batchPhase = phase;
}

void TouchManager::Flush() {
    if (batch.empty()) {
        batchPhase = Phase::None;
        return;
    }
    // The batch is taken out and the phase reset before anyone is called, so input queued by a
    // handler starts a new batch instead of changing the list being read.
    const PointerList changed = std::move(batch);
    const Phase phase = batchPhase;
    batch.clear();
    batchPhase = Phase::None;
    // A copy, so a gesture may add or remove gestures while it is being called; the change takes
    // effect from the next delivery.
    const std::vector<Gesture*> recognisers = gestures;
    switch (phase) {
    case Phase::Pressed:
        for (Gesture* g : recognisers) g->PointersPressed(changed, down);
        PointersPressed.Raise(changed);
        break;
    case Phase::Moved:
        for (Gesture* g : recognisers) g->PointersMoved(changed, down);
        PointersUpdated.Raise(changed);
        break;
    case Phase::Released:
        for (Gesture* g : recognisers) g->PointersReleased(changed, down);
        PointersReleased.Raise(changed);
        break;
    case Phase::Cancelled:
        // Gestures hear a cancel as a release; only the event listeners can tell the two apart.
        for (Gesture* g : recognisers) g->PointersReleased(changed, down);
        PointersCancelled.Raise(changed);
        break;
    case Phase::None:
        break;
    }
}

}  // namespace Tallgrass::Engine
