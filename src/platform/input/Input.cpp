/*
 * Turns SDL events into pointer, wheel and key events in screen space. HandleEvent converts the
 * position and passes each press, move or lift to Emit, which updates the `pressed` map, stores
 * the event for the frame and raises it. That map decides what is valid: a move or lift of a
 * pointer that is not in it is dropped. The letterbox must be set before events are handled, since
 * positions are converted through it, and BeginFrame must run before the frame's first event or
 * its results are lost.
 */
#include "platform/input/Input.h"

#include <SDL.h>

namespace Tallgrass::Engine {
namespace {

// Keys without a case keep the default Key::Other, so subscribers still hear of them. KMOD_ALT and
// KMOD_SHIFT cover the left and right keys alike.
KeyPress ToKeyPress(const SDL_Keysym& keysym) {
    KeyPress press;
    switch (keysym.sym) {
        case SDLK_F3: press.key = Key::F3; break;
        case SDLK_F11: press.key = Key::F11; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: press.key = Key::Enter; break;
        case SDLK_TAB: press.key = Key::Tab; break;
        default: break;
    }
    press.alt = (keysym.mod & KMOD_ALT) != 0;
    press.shift = (keysym.mod & KMOD_SHIFT) != 0;
    return press;
}

}  // namespace

void Input::SetLetterbox(const Letterbox& value, Vector2 windowPointSize) {
    letterbox = value;
    // A window 1000 points wide with 2000 pixels gives a scale of 2. A zero size, as a window may
    // briefly have, gives 1 instead of a division by zero.
    pointScale = {windowPointSize.x > 0 ? value.windowSize.x / windowPointSize.x : 1,
                  windowPointSize.y > 0 ? value.windowSize.y / windowPointSize.y : 1};
}

Vector2 Input::WindowPointToScreen(Vector2 windowPoint) const {
    return letterbox.WindowToScreen(Vector2::Scale(windowPoint, pointScale));
}

// Only the frame's events are forgotten; `pressed` and the finger ids last across frames, as a
// press may.
void Input::BeginFrame() {
    pointerEvents.clear();
    wheelEvents.clear();
    backPressed = false;
}

void Input::Emit(int id, PointerPhase phase, Vector2 position) {
    PointerEvent e{id, phase, position, position};
    if (auto it = pressed.find(id); it != pressed.end()) e.previousPosition = it->second;
    if (phase == PointerPhase::Pressed) e.previousPosition = position;
    if (phase == PointerPhase::Pressed || phase == PointerPhase::Moved)
        pressed[id] = position;
    else
        pressed.erase(id);
    // The map and the list are updated before the event is raised, so a subscriber that asks for
    // PressedPointers sees the state after this event.
    pointerEvents.push_back(e);
    PointerChanged.Raise(e);
}

// Gives -1 for an unknown finger unless `create` is set. Ids are reused: with 1 and 3 taken, the
// next finger gets 2.
int Input::FingerPointerId(long long fingerId, bool create) {
    if (auto it = fingerIds.find(fingerId); it != fingerIds.end()) return it->second;
    if (!create) return -1;
    // The smallest free id from 1: the mouse is 0.
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [finger, used] : fingerIds)
            if (used == id) taken = true;
        if (!taken) break;
    }
    fingerIds[fingerId] = id;
    return id;
}

bool Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches. They are dropped here, or each finger
            // would press twice, once as itself and once as the mouse.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            const Vector2 p = WindowPointToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            mousePosition = p;
            const bool isDown = pressed.count(0) != 0;
            if (event.type == SDL_MOUSEBUTTONDOWN && !isDown) Emit(0, PointerPhase::Pressed, p);
            if (event.type == SDL_MOUSEBUTTONUP && isDown) {
                // A button may go up away from the last reported move. The extra move delivers
                // that stretch, so the release itself carries no movement.
                if (pressed[0] != p) Emit(0, PointerPhase::Moved, p);
                Emit(0, PointerPhase::Released, p);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            const Vector2 p = WindowPointToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            mousePosition = p;
            if (pressed.count(0)) Emit(0, PointerPhase::Moved, p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window.
            const Vector2 windowPoint{event.tfinger.x * letterbox.windowSize.x / pointScale.x,
                                      event.tfinger.y * letterbox.windowSize.y / pointScale.y};
            // The conversion multiplies by `pointScale` and so undoes the division above: 0.5 of
            // 2000 pixels at scale 2 is point 500, then pixel 1000.
            const Vector2 p = WindowPointToScreen(windowPoint);
            const long long finger = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                const int id = FingerPointerId(finger, true);
                if (!pressed.count(id)) Emit(id, PointerPhase::Pressed, p);
            } else {
                const int id = FingerPointerId(finger, false);
                // After CancelAll a finger still on the screen is unknown, so its moves and its
                // lift are ignored until it touches down again.
                if (id < 0 || !pressed.count(id)) return true;
                if (event.type == SDL_FINGERMOTION) {
                    Emit(id, PointerPhase::Moved, p);
                } else {
                    if (pressed[id] != p) Emit(id, PointerPhase::Moved, p);
                    Emit(id, PointerPhase::Released, p);
                    // The id is freed only after the release was emitted under it.
                    fingerIds.erase(finger);
                }
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            float dx = event.wheel.preciseX, dy = event.wheel.preciseY;
            // A flipped direction means the system reversed the scrolling; negating it keeps
            // positive y as up.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            WheelEvent e{{dx, dy}, mousePosition};
            wheelEvents.push_back(e);
            Wheel.Raise(e);
            return true;
        }
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 &&
                (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                 event.key.keysym.sym == SDLK_AC_BACK)) {
                backPressed = true;
                Back.Raise();
            } else if (event.key.repeat == 0) {
                KeyPressed.Raise(ToKeyPress(event.key.keysym));
            }
            return true;
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

void Input::CancelAll() {
    // Emit erases from `pressed`, which would break a loop running over the map itself.
    const auto snapshot = pressed;
    for (const auto& [id, position] : snapshot) Emit(id, PointerPhase::Cancelled, position);
    fingerIds.clear();
}

std::vector<PointerEvent> Input::PressedPointers() const {
    std::vector<PointerEvent> out;
    for (const auto& [id, position] : pressed) out.push_back({id, PointerPhase::Moved, position, position});
    return out;
}

}  // namespace Tallgrass::Engine
