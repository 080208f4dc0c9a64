#pragma once

// Input: turns SDL events into the game's input. The application feeds it every polled
// SDL event (never SDL_GetMouseState: scripted events do not reach SDL's input state);
// it keeps this frame's events and raises them to subscribers as they arrive.
//
//   input.BeginFrame();                  // forgets last frame's events
//   input.HandleEvent(sdlEvent);         // mouse, fingers, wheel, Escape / AC Back
//   input.PointerEvents();  input.WheelEvents();  input.BackPressed();
//   input.PointerChanged.Subscribe([](const PointerEvent& e) { ... });
//   input.Back.Subscribe([] { ... });
//   input.KeyPressed.Subscribe([](KeyPress press) { ... });
//   input.PressedPointers();             // pointers down now, with their positions
//   input.MousePosition();               // last known mouse position (hover)

#include <map>
#include <vector>

#include "core/Event.h"
#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/render/Letterbox.h"

union SDL_Event;

namespace Tallgrass::Engine {

class Input {
public:
    // Window points per window pixel differ on high-DPI screens; the letterbox is in pixels.
    void SetLetterbox(const Letterbox& value, Vector2 windowPointSize);
    const Letterbox& GetLetterbox() const { return letterbox; }

    void BeginFrame();
    // True when the event was input (mouse, finger, wheel, back).
    bool HandleEvent(const SDL_Event& event);
    // Ends every press (the window lost focus, the app went to the background).
    void CancelAll();

    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }
    const std::vector<WheelEvent>& WheelEvents() const { return wheelEvents; }
    bool BackPressed() const { return backPressed; }
    std::vector<PointerEvent> PressedPointers() const;
    bool AnyPressed() const { return !pressed.empty(); }
    Vector2 MousePosition() const { return mousePosition; }

    // A window point (top-left origin, SDL's event coordinates) in screen space.
    Vector2 WindowPointToScreen(Vector2 windowPoint) const;

    Event<const PointerEvent&> PointerChanged;
    Event<const WheelEvent&> Wheel;
    Event<> Back;
    // Every other key that goes down (not its repeats).
    Event<KeyPress> KeyPressed;
    // Raised by the application after all of a frame's SDL events went through.
    Event<> InputFrameEnded;

private:
    void Emit(int id, PointerPhase phase, Vector2 position);
    int FingerPointerId(long long fingerId, bool create);

    Letterbox letterbox;
    Vector2 pointScale{1, 1};  // window pixels per window point
    std::vector<PointerEvent> pointerEvents;
    std::vector<WheelEvent> wheelEvents;
    bool backPressed = false;
    std::map<int, Vector2> pressed;  // pointer id -> position
    std::map<long long, int> fingerIds;
    Vector2 mousePosition;
};

}  // namespace Tallgrass::Engine
