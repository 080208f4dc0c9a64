#pragma once

#include <functional>
#include <map>

#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

// Input as a player gives it, queued as SDL events so it takes the road real input
// takes; after each step it runs a frame so the scene consumes the events. Positions
// are window pixels with the origin at the top-left. Taps and drags use the mouse,
// pinches two fingers.
class InputSimulator {
public:
    using FrameRunner = std::function<void()>;

    InputSimulator(Vector2 windowSize, FrameRunner runFrame);

    // Left button down, a frame.
    void Press(Vector2 at);
    // The mouse moves to `at` if it is elsewhere, the button goes up, a frame.
    void Release(Vector2 at);
    // The mouse (button held or not) moves to `at`, a frame.
    void Move(Vector2 at);
    // Press, a frame, release, a frame.
    void Tap(Vector2 at);
    // Press, `steps` moves with a frame each, release.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    // Two fingers either side of `centre` spread to `scale` times their first distance
    // over `steps` frames, then lift.
    void Pinch(Vector2 centre, float scale, int steps = 10);
    // Mouse wheel notches at `at`: up (positive) zooms in.
    void Wheel(Vector2 at, float notches);
    // The device's back key goes down and up, a frame.
    void BackKey();
    // A key of the keyboard with its modifiers goes down and up, a frame (Escape is the
    // back key, `BackKey`).
    void PressKey(KeyPress press);
    // The window's new size, for the fingers' coordinates (fractions of it).
    void SetWindowSize(Vector2 size) { windowSize = size; }

    // Single fingers, for touches no step above makes: these only queue their event;
    // Frame() runs the frame that consumes everything queued.
    void FingerDown(int finger, Vector2 at);
    void FingerMove(int finger, Vector2 at);
    void FingerUp(int finger, Vector2 at);
    void Frame() { runFrame(); }

    // First distance of the two fingers of a pinch, as a share of the window width.
    static constexpr float PinchSpreadShare = 0.2f;

private:
    void MoveMouse(Vector2 to);
    void Finger(unsigned type, int finger, Vector2 at);

    Vector2 windowSize;
    FrameRunner runFrame;
    Vector2 mouse;
    bool buttonDown = false;
    std::map<int, Vector2> fingers;
};

}  // namespace Tallgrass::Engine
