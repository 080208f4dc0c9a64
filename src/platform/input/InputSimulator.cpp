/*
 * Builds SDL mouse, finger, wheel and key events and queues them through Application::PushEvent.
 * The public gestures queue the events of one step and then call the frame runner, so that each
 * step is consumed before the next; the single-finger calls leave the frame to the caller. The
 * last mouse position, the button state and the finger positions are remembered between calls, to
 * fill in relative motion and to skip needless moves.
 */
#include "platform/input/InputSimulator.h"

#include "platform/app/Application.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

namespace Tallgrass::Engine {
namespace {

// A touch device of our own, so fingers never mix with a real screen's.
constexpr SDL_TouchID SimulatedTouchDevice = 0x7a11;
// The pinch's fingers, clear of the fingers a caller numbers itself.
constexpr int FirstPinchFinger = 1001;
constexpr int SecondPinchFinger = 1002;

// Rounds halves away from zero: 10.5 becomes 11 and -10.5 becomes -11.
int Pixel(float value) { return static_cast<int>(std::lround(value)); }

void Push(SDL_Event& event) { Application::PushEvent(event); }

// Both events are queued without a frame between them, so the key goes down and up within one
// frame.
void KeyDownAndUp(SDL_Scancode scancode, SDL_Keycode sym, int mod) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = static_cast<Uint16>(mod);
        Push(event);
    }
}

void MouseButton(Uint32 type, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    // An ordinary mouse id matters here: Input ignores events marked SDL_TOUCH_MOUSEID.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = Pixel(at.x);
    event.button.y = Pixel(at.y);
    Push(event);
}

}  // namespace

InputSimulator::InputSimulator(Vector2 size, FrameRunner frame) : windowSize(size), runFrame(std::move(frame)) {}

// Queues the motion only; the caller runs the frame.
void InputSimulator::MoveMouse(Vector2 to) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = 0;
    event.motion.state = buttonDown ? SDL_BUTTON_LMASK : 0;
    event.motion.x = Pixel(to.x);
    event.motion.y = Pixel(to.y);
    // Subtracting the rounded positions makes the steps add up to the whole path. From 10.4 to
    // 10.6 the step is 11 - 10 = 1, where rounding the difference would give 0.
    event.motion.xrel = Pixel(to.x) - Pixel(mouse.x);
    event.motion.yrel = Pixel(to.y) - Pixel(mouse.y);
    Push(event);
    mouse = to;
}

void InputSimulator::Press(Vector2 at) {
    if (at != mouse) MoveMouse(at);
    MouseButton(SDL_MOUSEBUTTONDOWN, at);
    buttonDown = true;
    runFrame();
}

void InputSimulator::Release(Vector2 at) {
    // `buttonDown` is still set here, so this motion counts as part of the drag.
    if (at != mouse) MoveMouse(at);
    MouseButton(SDL_MOUSEBUTTONUP, at);
    buttonDown = false;
    runFrame();
}

void InputSimulator::Move(Vector2 at) {
    MoveMouse(at);
    runFrame();
}

void InputSimulator::Tap(Vector2 at) {
    Press(at);
    Release(at);
}

// Takes `steps` + 2 frames, with a step count below 1 raised to 1. The moves begin one step past
// `from`, because the press has already put the mouse there.
void InputSimulator::Drag(Vector2 from, Vector2 to, int steps) {
    steps = std::max(1, steps);
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        MoveMouse(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        runFrame();
    }
    Release(to);
}

void InputSimulator::Finger(unsigned type, int finger, Vector2 at) {
    auto known = fingers.find(finger);
    // Looked up before the map changes, so a lift still reports its last movement. A finger not
    // seen before has a delta of zero.
    const Vector2 delta = known == fingers.end() ? Vector2{} : at - known->second;
    if (type == SDL_FINGERUP)
        fingers.erase(finger);
    else
        fingers[finger] = at;
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = SimulatedTouchDevice;
    event.tfinger.fingerId = finger;
    // SDL gives touches as fractions of the window, so 540 in a window 1080 wide becomes 0.5.
    // `windowSize` must be non-zero and kept current, or fingers land in the wrong place.
    event.tfinger.x = at.x / windowSize.x;
    event.tfinger.y = at.y / windowSize.y;
    event.tfinger.dx = delta.x / windowSize.x;
    event.tfinger.dy = delta.y / windowSize.y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    Push(event);
}

void InputSimulator::FingerDown(int finger, Vector2 at) { Finger(SDL_FINGERDOWN, finger, at); }
void InputSimulator::FingerMove(int finger, Vector2 at) { Finger(SDL_FINGERMOTION, finger, at); }
void InputSimulator::FingerUp(int finger, Vector2 at) { Finger(SDL_FINGERUP, finger, at); }

void InputSimulator::Pinch(Vector2 centre, float scale, int steps) {
    steps = std::max(1, steps);
    // Half the first distance, as each finger sits this far from the centre. In a window 1000 wide
    // it is 100; with `scale` 2 and 10 steps the first move goes to 110 and the last to 200.
    const float start = windowSize.x * PinchSpreadShare / 2;
    const float end = start * scale;
    FingerDown(FirstPinchFinger, centre - Vector2{start, 0});
    FingerDown(SecondPinchFinger, centre + Vector2{start, 0});
    runFrame();
    float half = start;
    for (int i = 1; i <= steps; ++i) {
        half = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        FingerMove(FirstPinchFinger, centre - Vector2{half, 0});
        FingerMove(SecondPinchFinger, centre + Vector2{half, 0});
        runFrame();
    }
    // Lifting at the last `half` adds no movement to the pinch.
    FingerUp(FirstPinchFinger, centre - Vector2{half, 0});
    FingerUp(SecondPinchFinger, centre + Vector2{half, 0});
    runFrame();
}

void InputSimulator::Wheel(Vector2 at, float notches) {
    // Input places a wheel event at the last mouse position it saw, not at the event's own
    // coordinates, so the mouse has to get there first.
    if (at != mouse) MoveMouse(at);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = 0;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The whole-number field loses small turns: 0.4 notches give 0 here, while `preciseY`, the one
    // Input reads, keeps 0.4.
    event.wheel.y = Pixel(notches);
    event.wheel.preciseY = notches;
    event.wheel.mouseX = Pixel(at.x);
    event.wheel.mouseY = Pixel(at.y);
    Push(event);
    runFrame();
}

void InputSimulator::BackKey() {
    KeyDownAndUp(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 0);
    runFrame();
}

void InputSimulator::PressKey(KeyPress press) {
    // Key::Other stays unknown in both codes, which Input reports as Key::Other again.
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode sym = SDLK_UNKNOWN;
    switch (press.key) {
        case Key::F3: scancode = SDL_SCANCODE_F3, sym = SDLK_F3; break;
        case Key::F11: scancode = SDL_SCANCODE_F11, sym = SDLK_F11; break;
        case Key::Enter: scancode = SDL_SCANCODE_RETURN, sym = SDLK_RETURN; break;
        case Key::Tab: scancode = SDL_SCANCODE_TAB, sym = SDLK_TAB; break;
        case Key::Other: break;
    }
    KeyDownAndUp(scancode, sym, (press.alt ? KMOD_LALT : 0) | (press.shift ? KMOD_LSHIFT : 0));
    runFrame();
}

}  // namespace Tallgrass::Engine
