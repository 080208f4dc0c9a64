// The browser's main loop: the page's animation frames drive Application's frame. The
// browser owns the loop, so nothing here may block; a frame that is not due yet
// returns at once, which is how the page rests and slows down like the window does.
#include <algorithm>

#include <SDL.h>
#include <emscripten.h>

#include "platform/app/Application.h"

namespace Tallgrass::Engine {
namespace {

double PageSeconds() { return emscripten_get_now() / 1000.0; }

// Animation frames come at the display's rate; a pace of that rate must not miss one
// that arrives a little early.
constexpr double FrameSlack = 0.004;
constexpr int BrowserRefreshRate = 60;

}  // namespace

void Application::RunInBrowser() {
    pauseFollowsWindow = false;
    presentPending = true;
    browserLastFrame = browserLastInput = browserNextFrame = PageSeconds();
    // 0 frames a second: requestAnimationFrame; no simulated infinite loop, so main
    // returns and the page keeps running.
    emscripten_set_main_loop_arg(&Application::BrowserFrame, this, 0, false);
}

void Application::BrowserFrame(void* application) { static_cast<Application*>(application)->BrowserFrame(); }

void Application::BrowserFrame() {
    const double now = PageSeconds();
    // Input waiting brings the frame forward, as SDL_WaitEventTimeout does in the window.
    if (now + FrameSlack < browserNextFrame && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const double dt = std::min(0.1, now - browserLastFrame);
    browserLastFrame = now;
    const bool changed = WindowFrame(static_cast<float>(dt));
    if (inputArrived) browserLastInput = now;
    const FramePace pace = PaceAfterFrame(changed, scene->Animating(), now - browserLastInput, BrowserRefreshRate);
    browserNextFrame = now + pace.period;
}

void Application::PageHidden(bool hidden) {
    pauseFollowsWindow = false;
    SetPaused(hidden);
}

}  // namespace Tallgrass::Engine
