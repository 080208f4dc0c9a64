#pragma once

#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/input/Gesture.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class EventSystem;
class Input;

// The one source of pointer input for the scene. Each frame the engine's pointer
// stream is fed in; pointers that change together in a frame are reported together, in
// the order they happened, the gesture recognisers hear of each change before the
// listeners of the events, and the frame ends with `FrameFinished`. It registers
// itself in the registry for as long as it lives; a scene keeps it on an object of its
// own:
//
//   scene.CreateObject("TouchManager").AddComponent<TouchManager>(app.GetInput(), &app.GetEventSystem());
class TouchManager : public Component, public IService {
public:
    TouchManager();
    TouchManager(Input& input, const EventSystem* ui);
    ~TouchManager() override;
    TouchManager(const TouchManager&) = delete;
    TouchManager& operator=(const TouchManager&) = delete;

    Event<const PointerList&> PointersPressed;
    Event<const PointerList&> PointersUpdated;
    Event<const PointerList&> PointersReleased;
    Event<const PointerList&> PointersCancelled;
    Event<> FrameFinished;
    Event<> BackKeyPressed;

    // Scale change of one wheel notch, as if two fingers spread by this ratio.
    static constexpr float WheelStepScale = 1.1f;

    void AddGesture(Gesture& gesture);
    void RemoveGesture(Gesture& gesture);

    // Follows the engine's input from now on: its pointer changes, wheel, back key and
    // the end of its input frame. `ui` answers which UI elements lie under a point.
    void Attach(Input& input, const EventSystem* ui);
    void Detach();
    const EventSystem* UI() const { return ui; }

    // One input frame by hand: the changes in the order they came, then EndFrame.
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position);
    void Cancel(int id, Vector2 position);
    // Notches up (positive) zoom in, about the point under the mouse: the recognisers
    // hear of it as one whole pinch.
    void Wheel(Vector2 position, float steps);
    void BackKey();
    void EndFrame();

    int PointersCount() const { return static_cast<int>(down.size()); }
    // A pointer is down, or the wheel turned in this frame: the wheel counts as a touch
    // for its frame, so a wheel zoom is followed up like a pinch.
    bool AnyPointerDown() const { return !down.empty() || wheelTurned; }
    // Whether the back key went down in the current frame.
    bool BackKeyWentDown() const { return backKeyDown; }
    // The back key went to something drawn over the scene (a video): for the rest of
    // the frame it did not go down, so a panel beneath stays open.
    void ConsumeBackKey() { backKeyDown = false; }

private:
    enum class Phase { None, Pressed, Moved, Released, Cancelled };

    void OpenFrame();
    void Queue(Phase phase, int id, Vector2 position);
    void Flush();
    Pointer* FindDown(int id);

    std::vector<Gesture*> gestures;
    PointerList down;
    PointerList batch;
    Phase batchPhase = Phase::None;
    bool backKeyDown = false;
    bool wheelTurned = false;
    bool frameOpen = false;
    const EventSystem* ui = nullptr;
    std::vector<ScopedConnection> inputConnections;
};

}  // namespace Tallgrass::Engine
