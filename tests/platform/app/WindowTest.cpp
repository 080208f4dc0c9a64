// The window as the desktop sees it, under SDL's dummy video driver, which the test
// environment names (SDL_VIDEODRIVER=dummy) and so may be used.
#include <gtest/gtest.h>

#include <SDL.h>

#include "common/TallgrassTest.h"
#include "platform/app/Application.h"

namespace {

using namespace Tallgrass::Engine;

// Feeds the application made-up SDL key events, so that the shortcuts are tested along the same
// path as real input.
class WindowTest : public Tallgrass::Testing::TallgrassTest {
protected:
    static void Key(SDL_Keycode sym, SDL_Scancode code, Uint16 mod) {
        // A key stroke is a press and a release. Both are pushed before the test runs its next
        // Frame, so one stroke must toggle once, not once per event.
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = sym;
            event.key.keysym.scancode = code;
            event.key.keysym.mod = mod;
            Application::PushEvent(event);
        }
    }
};

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndThePlacementKeepsTheWindowsOwnSize) {
    WindowPlacement asked;
    asked.size = {600, 900};
    auto app = Application::CreateWindowed(asked, "Tallgrass");
    int changes = 0;
    app->FullscreenChanged.Subscribe([&](bool) { ++changes; });
    EXPECT_FALSE(app->IsFullscreen());
    Key(SDLK_F11, SDL_SCANCODE_F11, 0);
    app->Frame(1 / 60.f);
    EXPECT_TRUE(app->IsFullscreen());
    EXPECT_TRUE(app->Placement().fullscreen);
    // Placement still gives the 600 by 900 asked for, not the size of the screen, so that leaving
    // fullscreen or saving the placement has a window size to go back to.
    EXPECT_EQ(app->Placement().size, (Vector2{600, 900}));
    // Enter alone is no toggle; with Alt it is.
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, 0);
    app->Frame(1 / 60.f);
    EXPECT_TRUE(app->IsFullscreen());
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    app->Frame(1 / 60.f);
    EXPECT_FALSE(app->IsFullscreen());
    // Three strokes were sent but two changes counted: F11 turned fullscreen on and Alt+Enter
    // turned it off, while Enter alone raised no event.
    EXPECT_EQ(changes, 2);

    // Back in a window, a resize does count as the window's own size.
    app->Resize({720, 1000});
    app->Frame(1 / 60.f);
    EXPECT_EQ(app->Placement().size, (Vector2{720, 1000}));
}

TEST_F(WindowTest, AStartedFullscreenWindowReportsItAndAHeadlessAppKeepsTheStateAlone) {
    WindowPlacement asked;
    asked.size = {540, 960};
    asked.fullscreen = true;
    auto app = Application::CreateWindowed(asked, "Tallgrass");
    EXPECT_TRUE(app->IsFullscreen());
    // Ends the windowed application first, so that the two never exist side by side.
    app.reset();

    auto headless = Application::CreateHeadless({540, 960});
    headless->SetFullscreen(true);
    EXPECT_TRUE(headless->IsFullscreen());
    // Fullscreen is a mere flag here: the size stays as created, and the Resize below takes effect
    // even while the flag is set.
    EXPECT_EQ(headless->WindowSize(), (Vector2{540, 960}));
    headless->Resize({300, 400});
    EXPECT_EQ(headless->WindowSize(), (Vector2{300, 400}));
    EXPECT_EQ(headless->Placement().size, (Vector2{300, 400}));
}

}  // namespace
